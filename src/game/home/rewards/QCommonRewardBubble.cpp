/*
 * Fills the bubble with reward views and lets a press dismiss it only after the appear clip has
 * ended: the clip's callback sets the flag that Update checks.
 */
#include "game/home/rewards/QCommonRewardBubble.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/home/rewards/RewardViews.h"

void QCommonRewardBubble::Init(const QDropHelper::DropDict& rewards, float scale) {
    if (Owner().ActiveSelf()) return;
    _canHide = false;
    if (engine::RectTransform* grid = rewardGrid.Get()) {
        RewardViews::ClearChildren(grid->Owner());
        RewardViews::ShowItems(grid->GetTransform(), rewards, scale, false);
    }
    Owner().SetActive(true);
    // The clip may end after this component is gone, so the callback holds a Ref and tests it.
    engine::Ref<QCommonRewardBubble> self(this);
    PlayAnimation(kAppearClip, [self] {
        if (self) self->_canHide = true;
    });
}

void QCommonRewardBubble::Update() {
    if (_canHide && engine::Input::GetMouseButtonDown(0)) Hide();
}

void QCommonRewardBubble::Hide() {
    engine::Ref<engine::GameObject> bubble(&Owner());
    // Until the 0.01 s have passed the bubble is still active, so an Init in that time is ignored.
    BehaviourExt::Delay(this, 0.01f, [bubble] {
        if (bubble) bubble->SetActive(false);
    });
}

POMVALE_COMPONENT(QCommonRewardBubble, "QCommonRewardBubble", QComponentBase)
