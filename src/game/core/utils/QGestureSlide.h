#pragma once

#include "game/core/utils/QGestureRecognizer2d.h"

// Every position of a touch, from its begin through each move; the level editor paints with it.
// Nothing fires when the touch ends.
class QGestureSlide final : public QGestureRecognizer2d {
public:
    using QGestureRecognizer2d::QGestureRecognizer2d;

    void OnTouchBegin(glm::vec2 position) override;
    void OnTouchMoved(glm::vec2 position) override;
    void OnTouchEnd(glm::vec2 position) override;
};
