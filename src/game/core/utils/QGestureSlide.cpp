/*
 * Reports each position at once and keeps no state; the second parameter is always zero.
 */
#include "game/core/utils/QGestureSlide.h"

void QGestureSlide::OnTouchBegin(glm::vec2 position) { DoRecognized(position, {0.0f, 0.0f}); }

void QGestureSlide::OnTouchMoved(glm::vec2 position) { DoRecognized(position, {0.0f, 0.0f}); }

void QGestureSlide::OnTouchEnd(glm::vec2) {}
