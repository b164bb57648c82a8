#pragma once

#include "engine/gui/LayoutGroup.h"

namespace engine {

// Children in a row (horizontal) or a column (vertical, from the top), with spacing between them;
// it can size the children from their preferred sizes and share spare room among them.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(ClassBuilder<LinearLayoutGroup>& c);

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetChildControl(bool width, bool height) {
        childControlWidth_ = width;
        childControlHeight_ = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        childForceExpandWidth_ = width;
        childForceExpandHeight_ = height;
    }

    void CalculateLayout() override;
    void SetLayout() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0.0f;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
    bool childForceExpandWidth_ = false;
    bool childForceExpandHeight_ = false;
};

// Children side by side, from the left.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Children one under another, from the top.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
