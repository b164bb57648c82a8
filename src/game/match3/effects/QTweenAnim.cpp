/*
 * Holds a tween paused until Play and counts its start delay in _animTime, so _delayTime stays
 * zero.
 */
#include "game/match3/effects/QTweenAnim.h"

namespace QMatch3 {

QTweenAnim::QTweenAnim(engine::TweenPtr tween) : _tween(std::move(tween)) {
    if (!_tween) return;
    _tween->Pause();
    _animTime = _tween->Delay() + _tween->Duration();
}

void QTweenAnim::Play() {
    if (_tween) _tween->Play();
}

}  // namespace QMatch3
