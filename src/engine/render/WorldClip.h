#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

// Clips every world renderer below its object to a world rectangle, on top of each renderer's
// own material clip: the window a board page shows of itself. The rectangle may change each frame,
// or be given in the object's own space, so that it follows the object wherever it moves.
class WorldClip : public Component {
public:
    static void Describe(ClassBuilder<WorldClip>&) {}

    // x0, y0, x1, y1 in world units: the rectangle set, or the local one as it lies in the world now.
    glm::vec4 WorldRect() const;
    void SetWorldRect(const glm::vec4& rect) {
        rect_ = rect;
        local_ = false;
    }
    // x0, y0, x1, y1 in the object's local space; the clip covers it as the object stands at
    // each frame.
    void SetLocalRect(const glm::vec4& rect) {
        rect_ = rect;
        local_ = true;
    }
    // A replacing clip sets its rectangle in place of the clips above it rather than within them:
    // a part of a clipped subtree that may draw beyond it (left at its open rectangle, no clip).
    bool Replaces() const { return replaces_; }
    void SetReplaces(bool replaces) { replaces_ = replaces; }

private:
    glm::vec4 rect_{-1e9f, -1e9f, 1e9f, 1e9f};
    bool local_ = false;
    bool replaces_ = false;
};

}  // namespace engine
