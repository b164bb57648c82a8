/*
 * Measures each move against the touch's starting point and reports the start together with the
 * position that reached the threshold.
 */
#include "game/core/utils/QGestureDrag.h"

#include <glm/geometric.hpp>

namespace {
constexpr float kMoveThreshold = static_cast<float>(QGestureRecognizer2d::MoveThreshold);
}  // namespace

void QGestureDrag::OnTouchBegin(glm::vec2 position) {
    _tapBegin = position;
    _recognizing = true;
}

void QGestureDrag::OnTouchMoved(glm::vec2 position) {
    // Clearing the flag keeps later moves and the end of this touch from firing again.
    if (_recognizing && EndDrag(position)) _recognizing = false;
}

void QGestureDrag::OnTouchEnd(glm::vec2 position) {
    if (_recognizing) EndDrag(position);
    _recognizing = false;
}

bool QGestureDrag::EndDrag(glm::vec2 position) {
    if (glm::distance(_tapBegin, position) < kMoveThreshold) return false;
    DoRecognized(_tapBegin, position);
    return true;
}
