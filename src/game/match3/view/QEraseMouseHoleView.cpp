/*
 * Plays a mouse popping up from, hiding in or being hit in its board hole, following the state
 * held by the element. Each animation sets an end time, and state changes wait for that time
 * before starting the next one, except a hit, which cuts in at once. The pending change is a tween
 * targeted at the owner object, so a newer sync or refresh cancels it.
 */
#include "game/match3/view/QEraseMouseHoleView.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMouseHoleElement.h"

namespace QMatch3 {

void QEraseMouseHoleView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseElementView::InitElement(element);
    FixElementOrder();
    PlayMouseAnimation("MoleHide", kStateTime, false);
}

void QEraseMouseHoleView::FixElementOrder() {
    // The prefab orders are read once, before the first overwrite. With an original order of 3 and
    // an ice order of 100, repeated calls keep giving 103 rather than 203. Without a root nothing
    // is cached, and a later call tries again.
    if (!_ordersCached && _root) {
        _ordersCached = true;
        for (engine::SpriteRenderer* renderer : _root->GetComponentsInChildren<engine::SpriteRenderer>(true))
            _originOrder.emplace_back(renderer, renderer->SortingOrder());
    }
    const int ice = QEraseDefine::ElementLayerToOrder(QElementLayer::ICE, false);
    for (const auto& [ref, order] : _originOrder)
        if (engine::SpriteRenderer* renderer = ref.Get()) renderer->SetSortingOrder(order + ice);
    // Above every board element, whatever its layer.
    const int top = QEraseDefine::ElementLayerToOrder(QElementLayer::NULL_, false);
    // Runs after the loop, so this absolute order replaces the offset one on the arms and head.
    for (engine::SpriteRenderer* part : {leftArm.Get(), rightArm.Get(), head.Get()})
        if (part) part->SetSortingOrder(top);
}

double QEraseMouseHoleView::Now() const { return Owner().GetWorld().GetTime().TimeSinceStart(); }

// Seconds left of the current animation, never negative: an end time of 12.0 read at 11.4 gives
// 0.6.
float QEraseMouseHoleView::WaitForState() const {
    if (!_isPlayingAnimator) return 0.0f;
    const double left = _endPlayTime - Now();
    return left > 0.0 ? static_cast<float>(left) : 0.0f;
}

void QEraseMouseHoleView::PlayAudio(const char* name) {
    GetEventComp().Send(GameEvents::PlayAudio::Create(name));
}

// `moleHide` is the active state the animated object is left in once `time` has passed: true keeps
// the mouse visible, false switches it off.
void QEraseMouseHoleView::PlayMouseAnimation(const std::string& stateName, float time, bool moleHide) {
    _isPlayingAnimator = true;
    _endPlayTime = Now() + time;
    if (engine::Animator* animator = mouseAnimation.Get()) {
        animator->Owner().SetActive(true);
        animator->Play(stateName);
    }
    engine::Ref<QEraseMouseHoleView> self(this);
    _mouseAnimationTween = engine::Tweens::DelayedCall(time, [self, moleHide] {
        QEraseMouseHoleView* view = self.Get();
        if (!view) return;
        if (engine::Animator* animator = view->mouseAnimation.Get()) animator->Owner().SetActive(moleHide);
        view->_isPlayingAnimator = false;
    });
}

void QEraseMouseHoleView::SyncState(bool force) {
    engine::TweenManager::Instance().KillByTarget(Owner(), false);
    auto* hole = dynamic_cast<QEraseMouseHoleElement*>(_element.get());
    const bool mouse = hole && hole->holeState() == QEraseMouseHoleElement::HoleState::MOUSE;
    if (mouse == _isShowing && !force) return;
    // Records the wanted state before the animation starts, so a repeated unforced call returns
    // early.
    _isShowing = mouse;
    engine::Ref<QEraseMouseHoleView> self(this);
    auto follow = engine::Tweens::DelayedCall(WaitForState(), [self, mouse] {
        QEraseMouseHoleView* view = self.Get();
        if (!view) return;
        if (mouse) {
            view->PlayMouseAnimation("MoleShow2", kStateTime, true);
            view->PlayAudio("m3_mouse_lululu");
        } else {
            view->PlayMouseAnimation("MoleHide", kStateTime, false);
        }
    });
    follow->SetTarget(Owner());
}

void QEraseMouseHoleView::Refresh() {
    engine::TweenManager::Instance().KillByTarget(Owner(), false);
    engine::Ref<QEraseMouseHoleView> self(this);
    const bool hide = _isShowing;
    // Cleared so that the later SyncState(false) shows the mouse again if the element still has
    // one, and does nothing if not.
    _isShowing = false;
    auto hideStep = [self] {
        if (QEraseMouseHoleView* view = self.Get()) view->PlayMouseAnimation("MoleHide", kStateTime, false);
    };
    auto sequence = engine::Tweens::Sequence();
    // Read before hideStep can run, since that sets a new end time. With 0.25 s left, hiding
    // starts at 0.25 s and the sync at 0.65 s.
    const float wait = WaitForState();
    if (wait > 0.0f) {
        sequence->AppendInterval(wait);
        if (hide) sequence->AppendCallback(hideStep);
    } else if (hide) {
        hideStep();  // nothing plays: the mouse goes down now
    }
    sequence->AppendInterval(0.4f);
    sequence->AppendCallback([self] {
        if (QEraseMouseHoleView* view = self.Get()) view->SyncState(false);
    });
    sequence->SetTarget(Owner());
}

void QEraseMouseHoleView::Collect() {
    if (!_isShowing) return;
    _isShowing = false;
    // The earlier animation's timer would otherwise fire during the hit, changing the object's
    // active state and clearing the playing flag too soon.
    if (_mouseAnimationTween) _mouseAnimationTween->Kill();
    PlayMouseAnimation("MoleHit", kHitTime, false);
    engine::Ref<QEraseMouseHoleView> self(this);
    engine::Tweens::DelayedCall(0.2f, [self] {
        if (QEraseMouseHoleView* view = self.Get()) view->PlayAudio("m3_mouse_erase");
    });
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseMouseHoleView, "QMatch3.QEraseMouseHoleView", QMatch3::QEraseElementView)
