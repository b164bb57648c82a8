#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

// Clips the graphics below it to its rectangle and stops input outside it: the window of a
// scroll list.
class RectMask : public Component {
public:
    static void Describe(ClassBuilder<RectMask>&) {}
    // The clip rectangle in world units: x0, y0, x1, y1.
    glm::vec4 WorldClip() const {
        const UiRect rect = RectTransform::Of(Owner()).WorldRect();
        return {rect.min.x, rect.min.y, rect.min.x + rect.size.x, rect.min.y + rect.size.y};
    }
};

}  // namespace engine
