#pragma once

#include <vector>

#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/base/QComponentBase.h"

// The out-of-moves dialog's garden tip: the flower with its waterings now, and the same flower
// dry, which is what giving up leaves.
class QMiniGardenLoseTip : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("leftRoot", &QMiniGardenLoseTip::leftRoot);
        c.Field("rightRoot", &QMiniGardenLoseTip::rightRoot);
        c.Field("leftWaterLabel", &QMiniGardenLoseTip::leftWaterLabel);
        c.Field("rightWaterLabel", &QMiniGardenLoseTip::rightWaterLabel);
        c.Field("flowers", &QMiniGardenLoseTip::flowers);
    }

    engine::Ref<engine::GameObject> leftRoot;
    engine::Ref<engine::GameObject> rightRoot;
    engine::Ref<engine::UiText> leftWaterLabel;
    engine::Ref<engine::UiText> rightWaterLabel;
    // One hidden flower per number, copied under both roots.
    std::vector<engine::Ref<engine::GameObject>> flowers;

protected:
    void Start() override;
};
