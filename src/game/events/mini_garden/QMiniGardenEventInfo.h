#pragma once

#include <vector>

#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/base/QComponentBase.h"

// The garden's panel in the level dialogs: the flower being grown, its waterings and the time
// left. The level-complete dialog fills it with the garden as it stood when the level began and
// then waters it once.
class QMiniGardenEventInfo : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("flowers", &QMiniGardenEventInfo::flowers);
        c.Field("waterLabel", &QMiniGardenEventInfo::waterLabel);
        c.Field("countdownLabel", &QMiniGardenEventInfo::countdownLabel);
        c.Method("OnClick", &QMiniGardenEventInfo::OnClick);
    }

    static constexpr const char* kWaterClip = "water_add";

    // Only the first call counts.
    void Init(int rewardId, int constantWinTimes);
    // One more watering on the panel; true exactly when that fills the flower.
    bool AddWater();
    // From a level's start dialog: that dialog steps aside while the garden is open.
    void OnClick();
    int waterings() const { return _constantWinTimes; }

    std::vector<engine::Ref<engine::GameObject>> flowers;
    engine::Ref<engine::UiText> waterLabel;
    engine::Ref<engine::UiText> countdownLabel;

protected:
    void Start() override;

private:
    void UpdateCountDown();

    bool _isInited = false;
    int _rewardId = 0;
    int _constantWinTimes = 0;
};
