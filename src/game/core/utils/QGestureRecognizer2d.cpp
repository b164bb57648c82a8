/*
 * Builds the recognizer for a requested gesture and gives the recognizers one shared way to
 * report. The type passed in is stored and handed back to the callback, so one callback can serve
 * several gestures.
 */
#include "game/core/utils/QGestureRecognizer2d.h"

#include "game/core/utils/QGestureDoubleTap.h"
#include "game/core/utils/QGestureDrag.h"
#include "game/core/utils/QGestureSlide.h"
#include "game/core/utils/QGestureTap.h"

std::unique_ptr<QGestureRecognizer2d> QGestureRecognizer2d::CreateGesture(GestureType type,
                                                                          GestureRecognized onRecognized) {
    switch (type) {
        case GestureType::TAP: return std::make_unique<QGestureTap>(type, std::move(onRecognized));
        case GestureType::DOUBLE_TAP: return std::make_unique<QGestureDoubleTap>(type, std::move(onRecognized));
        case GestureType::DRAG: return std::make_unique<QGestureDrag>(type, std::move(onRecognized));
        case GestureType::SLIDE: return std::make_unique<QGestureSlide>(type, std::move(onRecognized));
    }
    // Reached only by a number outside the four cases, so callers must allow for null.
    return nullptr;
}

void QGestureRecognizer2d::DoRecognized(glm::vec2 param1, glm::vec2 param2) {
    // Calling an empty std::function would throw.
    if (_onRecognized) _onRecognized(_type, param1, param2);
}
