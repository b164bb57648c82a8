/*
 * Carries the place and time of one tap over to the next touch and decides when that touch ends.
 * Straying more than a cell rules a touch out, even if it comes back.
 */
#include "game/core/utils/QGestureDoubleTap.h"

#include "engine/scene/World.h"

#include <glm/geometric.hpp>

QGestureDoubleTap::QGestureDoubleTap(GestureType type, GestureRecognized onRecognized)
    : QGestureRecognizer2d(type, std::move(onRecognized)),
      _clock([] { return engine::World::Current().GetTime().TimeSinceStart(); }) {}

void QGestureDoubleTap::OnTouchBegin(glm::vec2 position) {
    _recognizing = true;
    _tapBegin = position;
}

void QGestureDoubleTap::OnTouchMoved(glm::vec2 position) {
    if (_recognizing && glm::distance(_tapBegin, position) > CellSize) _recognizing = false;
}

void QGestureDoubleTap::OnTouchEnd(glm::vec2 position) {
    if (_recognizing && glm::distance(_tapBegin, position) <= CellSize) {
        float now = static_cast<float>(_clock());
        if (now - _lastTapTime < DoubleTapThreshold) {
            if (glm::distance(_lastTap, _tapBegin) <= CellSize) DoRecognized(_tapBegin, {0.0f, 0.0f});
            // After taps ending at 10.0 and 10.3 have paired, one at 10.5 measures 10.5 seconds
            // from zero and is stored as a first tap.
            _lastTapTime = 0.0f;
        } else {
            _lastTap = _tapBegin;
            _lastTapTime = now;
        }
    }
    _recognizing = false;
}
