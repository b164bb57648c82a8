#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen points: canvas units of the
// 1080 x 1920 portrait canvas with the origin at its bottom left and y up, whatever the window's
// size (Camera converts them to world units). The mouse is finger 0.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    double startTime = 0.0;         // real seconds when the finger came down
};

}  // namespace engine
