#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

// Clips every world renderer below its object to a world rectangle, on top of each renderer's
// own material clip: the window a board page shows of itself. The rectangle may change each frame.
class WorldClip : public Component {
public:
    static void Describe(ClassBuilder<WorldClip>&) {}

    // x0, y0, x1, y1 in world units.
    const glm::vec4& WorldRect() const { return rect_; }
    void SetWorldRect(const glm::vec4& rect) { rect_ = rect; }

private:
    glm::vec4 rect_{-1e9f, -1e9f, 1e9f, 1e9f};
};

}  // namespace engine
