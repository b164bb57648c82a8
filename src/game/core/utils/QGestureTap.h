#pragma once

#include "game/core/utils/QGestureRecognizer2d.h"

// A touch that ends within the move threshold of where it began, and never strayed beyond it.
class QGestureTap final : public QGestureRecognizer2d {
public:
    using QGestureRecognizer2d::QGestureRecognizer2d;

    void OnTouchBegin(glm::vec2 position) override;
    void OnTouchMoved(glm::vec2 position) override;
    void OnTouchEnd(glm::vec2 position) override;

private:
    bool _recognizing = false;
    glm::vec2 _tapBegin{0.0f};
};
