#pragma once

#include "game/core/utils/QGestureRecognizer2d.h"

// A touch that gets at least the move threshold away from where it began; it fires once, at the
// first move (or the end) that reaches the threshold, before the finger is lifted.
class QGestureDrag final : public QGestureRecognizer2d {
public:
    using QGestureRecognizer2d::QGestureRecognizer2d;

    void OnTouchBegin(glm::vec2 position) override;
    void OnTouchMoved(glm::vec2 position) override;
    void OnTouchEnd(glm::vec2 position) override;

private:
    bool EndDrag(glm::vec2 position);

    glm::vec2 _tapBegin{0.0f};
    bool _recognizing = false;
};
