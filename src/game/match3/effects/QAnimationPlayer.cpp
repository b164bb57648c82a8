/*
 * Keeps a clock that grows by each frame's delta time and moves two lists of pooled units along
 * it: animations, which wait, start and are later dropped, and delayed calls, which fire once.
 * Advance adds the time first, then walks the animations, then the delays. A call with no delay
 * that an animation's Play queues therefore still runs in the same frame.
 */
#include "game/match3/effects/QAnimationPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/match3/rules/QErasePool.h"

namespace QMatch3 {

void QAnimationPlayer::AnimUnit::Init(float start, QEraseAnimPtr anim, bool running) {
    startTime = start;
    animation = std::move(anim);
    isRunning = running;
}

void QAnimationPlayer::AnimUnit::Reuse() {
    startTime = 0.0f;
    isRunning = false;
    animation.reset();
}

void QAnimationPlayer::DelayCallUnit::Init(float start, float duration, Callback action) {
    endTime = start + duration;
    callback = std::move(action);
}

void QAnimationPlayer::DelayCallUnit::Reuse() {
    endTime = 0.0f;
    callback = nullptr;
}

void QAnimationPlayer::AddAnim(const QEraseAnimPtr& anim) { Add(anim); }

QAnimationPlayer& QAnimationPlayer::Add(const QEraseAnimPtr& anim) {
    if (!anim) return *this;
    auto unit = QErasePool::Instance().Get<AnimUnit>();
    unit->Init(_elpasedTime, anim, false);
    _animUnits.push_back(std::move(unit));
    return *this;
}

QAnimationPlayer& QAnimationPlayer::Add(const QEraseAnims& anims) {
    for (const auto& anim : anims) Add(anim);
    return *this;
}

QAnimationPlayer& QAnimationPlayer::DelayCall(float delay, Callback action) {
    if (!action) return *this;
    auto unit = QErasePool::Instance().Get<DelayCallUnit>();
    unit->Init(_elpasedTime, delay, std::move(action));
    _delayCallUnits.push_back(std::move(unit));
    return *this;
}

QAnimationPlayer& QAnimationPlayer::OnAnimationFinish(Callback action) {
    // Delayed calls still waiting do not count here; only queued or running animations hold the
    // action back.
    if (!isRunning()) {
        if (action) action();
    } else {
        _onFinish = std::move(action);
    }
    return *this;
}

void QAnimationPlayer::Update() { Advance(Owner().GetWorld().GetTime().DeltaTime()); }

void QAnimationPlayer::Advance(float seconds) {
    _elpasedTime += seconds;
    UpdateAnims();
    UpdateDelays();
}

void QAnimationPlayer::UpdateAnims() {
    if (_animUnits.empty()) return;
    // Indices only: a Play may append, which can move the vector's storage.
    for (std::size_t i = _animUnits.size(); i-- > 0;) {
        AnimUnit& unit = *_animUnits[i];
        if (unit.isRunning) {
            // A unit added at 2.0 with delay 0.5 and length 1.0 starts in the first update at or
            // past 2.5 and is dropped in the first at or past 3.5. A late start does not move its
            // end.
            if (_elpasedTime >= unit.endTime()) {
                std::shared_ptr<AnimUnit> done = std::move(_animUnits[i]);
                _animUnits.erase(_animUnits.begin() + static_cast<std::ptrdiff_t>(i));
                QErasePool::Instance().Put(std::move(done));
            }
        } else if (_elpasedTime >= unit.playTime()) {
            // The copy keeps the unit alive whatever Play does to the list, and the flag is set
            // first so that a nested walk would not start it twice.
            std::shared_ptr<AnimUnit> keep = _animUnits[i];
            keep->isRunning = true;
            keep->animation->Play();
        }
    }
    if (_onFinish && _animUnits.empty()) {
        // Moved out before the call, so the action can register a new finish action without losing
        // it here.
        Callback action = std::move(_onFinish);
        _onFinish = nullptr;
        action();
    }
}

void QAnimationPlayer::UpdateDelays() {
    for (std::size_t i = _delayCallUnits.size(); i-- > 0;) {
        // A callback that runs this walk again can shorten the list.
        if (i >= _delayCallUnits.size()) continue;
        if (_elpasedTime < _delayCallUnits[i]->endTime) continue;
        std::shared_ptr<DelayCallUnit> unit = std::move(_delayCallUnits[i]);
        _delayCallUnits.erase(_delayCallUnits.begin() + static_cast<std::ptrdiff_t>(i));
        if (unit->callback) unit->callback();
        // Returned after the callback, so a DelayCall made inside it cannot be handed this same
        // unit.
        QErasePool::Instance().Put(std::move(unit));
    }
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QAnimationPlayer, "QMatch3.QAnimationPlayer", QComponentBase)
