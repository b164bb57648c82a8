/*
 * Follows one touch and reports its starting point, not where it was lifted, once it ends as a
 * tap.
 */
#include "game/core/utils/QGestureTap.h"

#include <glm/geometric.hpp>

namespace {
constexpr float kMoveThreshold = static_cast<float>(QGestureRecognizer2d::MoveThreshold);
}  // namespace

void QGestureTap::OnTouchBegin(glm::vec2 position) {
    _tapBegin = position;
    _recognizing = true;
}

void QGestureTap::OnTouchMoved(glm::vec2 position) {
    if (_recognizing && glm::distance(_tapBegin, position) > kMoveThreshold) _recognizing = false;
}

void QGestureTap::OnTouchEnd(glm::vec2 position) {
    // The distance is tested again because the end position may differ from the last move.
    if (_recognizing && glm::distance(_tapBegin, position) <= kMoveThreshold) DoRecognized(_tapBegin, {0.0f, 0.0f});
    _recognizing = false;
}
