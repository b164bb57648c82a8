#pragma once

#include "engine/gui/LayoutSource.h"
#include "engine/gui/UiEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class RectTransform;

// Places the active children of its element (a row of buttons, a list, a grid of icons) when the
// canvas settles its layout in late update. Children are read in child order; sizes a child takes
// from its text or image are those of the previous settle, so a new label is laid out a frame on.
class LayoutGroup : public Component, public LayoutSource {
public:
    static void Describe(ClassBuilder<LayoutGroup>& c);

    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }
    float PaddingLeft() const { return paddingLeft_; }
    float PaddingRight() const { return paddingRight_; }
    float PaddingTop() const { return paddingTop_; }
    float PaddingBottom() const { return paddingBottom_; }
    void SetPadding(float left, float right, float top, float bottom);

    // Children taking part, in child order: active, and not marked to ignore layout.
    std::vector<RectTransform*> LayoutChildren() const;
    // Computes the preferred size from the children (after theirs were computed).
    virtual void CalculateLayout() = 0;
    // Places the children inside the element's current rectangle.
    virtual void SetLayout() = 0;

    glm::vec2 PreferredSize() const override { return preferred_; }
    glm::vec2 MinSize() const override { return min_; }

protected:
    // Places a child's rectangle with its bottom-left corner at `min` (parent space).
    static void PlaceChild(RectTransform& child, glm::vec2 min, glm::vec2 size);

    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float paddingLeft_ = 0.0f;
    float paddingRight_ = 0.0f;
    float paddingTop_ = 0.0f;
    float paddingBottom_ = 0.0f;
    glm::vec2 preferred_{0.0f};
    glm::vec2 min_{0.0f};
};

}  // namespace engine
