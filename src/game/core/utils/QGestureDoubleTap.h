#pragma once

#include "game/core/utils/QGestureRecognizer2d.h"

#include <functional>

// Two taps within one cell of each other whose ends lie less than half a second apart on the
// game clock. After a pair (or a second tap too far away) the record is cleared, so a third quick
// tap starts a new pair instead of pairing with the second.
class QGestureDoubleTap final : public QGestureRecognizer2d {
public:
    // Seconds since the game started; the current world's frame time unless set.
    using Clock = std::function<double()>;

    QGestureDoubleTap(GestureType type, GestureRecognized onRecognized);

    void SetClock(Clock clock) { _clock = std::move(clock); }

    void OnTouchBegin(glm::vec2 position) override;
    void OnTouchMoved(glm::vec2 position) override;
    void OnTouchEnd(glm::vec2 position) override;

private:
    bool _recognizing = false;
    glm::vec2 _tapBegin{0.0f};
    glm::vec2 _lastTap{0.0f};
    float _lastTapTime = 0.0f;
    Clock _clock;
};
