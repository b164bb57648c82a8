#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/home/rewards/QDropHelper.h"

// A small preview of a prize over its page, opened by a tap on the prize: it pops up, and the
// first press after its pop-up clip has ended puts it away again.
class QCommonRewardBubble : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("rewardGrid", &QCommonRewardBubble::rewardGrid);
    }

    static constexpr const char* kAppearClip = "ui_reward_bar_appear";

    // Ignored while the bubble is shown: it keeps what it shows.
    void Init(const QDropHelper::DropDict& rewards, float scale);
    void Hide();

    bool canHide() const { return _canHide; }

    engine::Ref<engine::RectTransform> rewardGrid;

protected:
    void Update() override;

private:
    bool _canHide = false;
};
