/*
 * Holds what layout groups share and runs the layout pass over a UI tree. Calculate goes from the
 * leaves up and lets groups store their sizes; Arrange then goes from the root down, where fitters
 * and groups use those sizes to set rectangles. LayoutSizes::Of links the two, merging what an
 * object's components ask for into one set of sizes. Arranging without calculating first would
 * work with the sizes of an earlier pass.
 */
#include "engine/gui/LayoutGroup.h"

#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/LayoutPass.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void LayoutGroup::Describe(ClassBuilder<LayoutGroup>& c) {
    c.Field("childAlignment", &LayoutGroup::childAlignment_);
    c.Field("paddingLeft", &LayoutGroup::paddingLeft_);
    c.Field("paddingRight", &LayoutGroup::paddingRight_);
    c.Field("paddingTop", &LayoutGroup::paddingTop_);
    c.Field("paddingBottom", &LayoutGroup::paddingBottom_);
}

void LayoutGroup::SetPadding(float left, float right, float top, float bottom) {
    paddingLeft_ = left;
    paddingRight_ = right;
    paddingTop_ = top;
    paddingBottom_ = bottom;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (GameObject* child : Owner().Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        // A disabled LayoutElement does not take its child out of the layout.
        if (auto* element = child->GetComponent<LayoutElement>(); element && element->Enabled() && element->ignoreLayout) continue;
        children.push_back(&RectTransform::Of(*child));
    }
    return children;
}

// Both anchors go to the parent's bottom-left corner, so the position is the pivot's distance from
// that corner. With parent.min.x -100, min.x -90, width 40 and pivot 0.5, it is -90 + 20 + 100 =
// 30.
void LayoutGroup::PlaceChild(RectTransform& child, glm::vec2 min, glm::vec2 size) {
    const UiRect parent = child.ParentRect();
    child.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(min + child.Pivot() * size - parent.min);
}

// Sources are merged per axis by the larger value, so preferred widths of 80 and 120 give 120.
// Flexible starts at 0, so a source's -1 has no effect. An enabled LayoutElement then overrides
// single axes, even with a smaller value.
LayoutSizes LayoutSizes::Of(const GameObject& object) {
    LayoutSizes sizes;
    bool any = false;
    for (const auto& component : object.Components()) {
        auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (!source || !component->Enabled()) continue;
        any = true;
        sizes.min = glm::max(sizes.min, source->MinSize());
        sizes.preferred = glm::max(sizes.preferred, source->PreferredSize());
        sizes.flexible = glm::max(sizes.flexible, source->FlexibleSize());
    }
    if (!any) {
        if (auto* rect = object.GetComponent<RectTransform>()) sizes.preferred = rect->Size();
    }
    if (auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        for (int axis = 0; axis < 2; ++axis) {
            if (element->minSize[axis] >= 0) sizes.min[axis] = element->minSize[axis];
            if (element->preferredSize[axis] >= 0) sizes.preferred[axis] = element->preferredSize[axis];
            if (element->flexibleSize[axis] >= 0) sizes.flexible[axis] = element->flexibleSize[axis];
        }
    }
    // Runs after the overrides, so that a fixed minimum of 150 also lifts a preferred 120 to 150.
    sizes.preferred = glm::max(sizes.preferred, sizes.min);
    return sizes;
}

// Writes the chosen axes straight to the rectangle; an unconstrained axis keeps its size.
void ContentSizeFitter::Fit() {
    RectTransform& rect = RectTransform::Of(Owner());
    const LayoutSizes sizes = LayoutSizes::Of(Owner());
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const float size = modes[axis] == FitMode::MinSize ? sizes.min[axis] : sizes.preferred[axis];
        rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

namespace {

void Calculate(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    // Children come first, because a group's CalculateLayout reads the sizes their own groups have
    // just stored.
    for (GameObject* child : object.Children()) Calculate(*child);
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->Enabled()) group->CalculateLayout();
    }
}

// Fitters run before groups, since a group places children inside the rectangle the fitter has
// just sized. Children follow last, once their parent has given them their rectangles; a child's
// own fitter can therefore still change the size its parent gave it.
void Arrange(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
        if (fitter->Enabled()) fitter->Fit();
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->Enabled()) group->SetLayout();
    }
    for (GameObject* child : object.Children()) Arrange(*child);
}

}  // namespace

void LayoutPass::Run(GameObject& root) {
    Calculate(root);
    Arrange(root);
    RectTransform::Of(root).ApplyTree();
}

}  // namespace engine

POMVALE_COMPONENT(engine::LayoutElement, "LayoutElement", engine::Component)
POMVALE_COMPONENT(engine::ContentSizeFitter, "ContentSizeFitter", engine::Component)
