#pragma once

#include "engine/gui/LayoutSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

// Sizes that a designer fixes for one element of a layout group; a negative value leaves that
// size to the element's text, image or group.
class LayoutElement : public Component {
public:
    static void Describe(ClassBuilder<LayoutElement>& c) {
        c.Field("ignoreLayout", &LayoutElement::ignoreLayout);
        c.Field("minSize", &LayoutElement::minSize);
        c.Field("preferredSize", &LayoutElement::preferredSize);
        c.Field("flexibleSize", &LayoutElement::flexibleSize);
    }

    bool ignoreLayout = false;
    glm::vec2 minSize{-1.0f};
    glm::vec2 preferredSize{-1.0f};
    glm::vec2 flexibleSize{-1.0f};
};

// What a layout group reads of one child: its minimum, preferred and flexible sizes.
struct LayoutSizes {
    glm::vec2 min{0.0f};
    glm::vec2 preferred{0.0f};
    glm::vec2 flexible{0.0f};

    // The sizes of an element: its LayoutElement's fixed sizes, else the largest of its sources;
    // an element without sources prefers its current size.
    static LayoutSizes Of(const GameObject& object);
};

}  // namespace engine
