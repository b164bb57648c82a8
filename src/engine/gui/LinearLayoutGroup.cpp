/*
 * Lays children out in one row or column with the same code for both: "along" is the axis they
 * follow each other on, "across" the other one, and vertical_ picks which is x and which is y.
 * CalculateLayout adds sizes up along and takes the largest across, then stores the result with
 * gaps and padding. SetLayout starts from the rectangle the element really has, shares out the
 * room left over and walks a cursor from child to child.
 */
#include "engine/gui/LinearLayoutGroup.h"

#include "engine/gui/LayoutElement.h"
#include "engine/gui/RectTransform.h"

#include <algorithm>

namespace engine {

void LinearLayoutGroup::Describe(ClassBuilder<LinearLayoutGroup>& c) {
    c.Field("spacing", &LinearLayoutGroup::spacing_);
    c.Field("childControlWidth", &LinearLayoutGroup::childControlWidth_);
    c.Field("childControlHeight", &LinearLayoutGroup::childControlHeight_);
    c.Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth_);
    c.Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight_);
}

void LinearLayoutGroup::CalculateLayout() {
    const int along = vertical_ ? 1 : 0;
    const int across = 1 - along;
    const bool control[2] = {childControlWidth_, childControlHeight_};
    const auto children = LayoutChildren();
    glm::vec2 preferred(0.0f), min(0.0f);
    for (RectTransform* child : children) {
        const LayoutSizes sizes = LayoutSizes::Of(child->Owner());
        const glm::vec2 own = child->Size();
        // On an axis the group does not control, the child's current size counts, for the
        // preferred and the minimum size alike.
        const float alongSize = control[along] ? sizes.preferred[along] : own[along];
        const float acrossSize = control[across] ? sizes.preferred[across] : own[across];
        preferred[along] += alongSize;
        preferred[across] = std::max(preferred[across], acrossSize);
        min[along] += control[along] ? sizes.min[along] : own[along];
        min[across] = std::max(min[across], control[across] ? sizes.min[across] : own[across]);
    }
    // Three children have two gaps. Taking at least 1 before subtracting keeps the unsigned count
    // from wrapping when there are none.
    const float gaps = spacing_ * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    const glm::vec2 padding(paddingLeft_ + paddingRight_, paddingTop_ + paddingBottom_);
    preferred[along] += gaps;
    min[along] += gaps;
    preferred_ = preferred + padding;
    min_ = min + padding;
}

void LinearLayoutGroup::SetLayout() {
    const int along = vertical_ ? 1 : 0;
    const int across = 1 - along;
    const bool control[2] = {childControlWidth_, childControlHeight_};
    const bool expand[2] = {childForceExpandWidth_, childForceExpandHeight_};
    const UiRect rect = RectTransform::Of(Owner()).Rect();
    const glm::vec2 innerMin = rect.min + glm::vec2(paddingLeft_, paddingBottom_);
    const glm::vec2 innerSize = rect.size - glm::vec2(paddingLeft_ + paddingRight_, paddingTop_ + paddingBottom_);
    const auto children = LayoutChildren();
    // Must come before children.size() - 1 below, which would wrap at zero.
    if (children.empty()) return;

    std::vector<glm::vec2> sizes;
    std::vector<float> flexible;
    float used = 0.0f, flexibleTotal = 0.0f;
    for (RectTransform* child : children) {
        const LayoutSizes layout = LayoutSizes::Of(child->Owner());
        glm::vec2 size = child->Size();
        if (control[along]) size[along] = layout.preferred[along];
        // Across the line there is nothing to share, so a controlled child takes the full inner
        // size when expanding, else its preferred one.
        if (control[across]) size[across] = expand[across] ? innerSize[across] : layout.preferred[across];
        // Forced expansion gives even a child with no flexible size a share of 1; larger shares
        // stay as they are.
        const float share = expand[along] ? std::max(layout.flexible[along], 1.0f) : layout.flexible[along];
        sizes.push_back(size);
        flexible.push_back(share);
        used += size[along];
        flexibleTotal += share;
    }
    used += spacing_ * static_cast<float>(children.size() - 1);
    // When the children need more than there is, spare is 0: they keep their sizes and run past
    // the end.
    float spare = std::max(innerSize[along] - used, 0.0f);
    // Controlled children grow into the spare room; uncontrolled ones are spread out instead.
    float extraGap = 0.0f;
    if (spare > 0.0f && flexibleTotal > 0.0f && control[along]) {
        // A spare 90 with shares of 1 and 2 adds 30 and 60. That uses the room up, so alignment
        // along the line then shifts nothing.
        for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i][along] += spare * flexible[i] / flexibleTotal;
        spare = 0.0f;
    } else if (spare > 0.0f && expand[along] && children.size() > 0) {
        // A spare 90 for three children gives 30: 15 before the first, 30 more in each gap and 15
        // after the last.
        extraGap = spare / static_cast<float>(children.size());
        spare = 0.0f;
    }
    // The cursor counts from the left in a row but from the top in a column, while y grows upward,
    // so the vertical share is turned round.
    const float alignAlong = vertical_ ? 1.0f - AnchorY(childAlignment_) : AnchorX(childAlignment_);
    const float alignAcross = vertical_ ? AnchorX(childAlignment_) : AnchorY(childAlignment_);
    float cursor = spare * alignAlong + extraGap * 0.5f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 min;
        min[across] = innerMin[across] + (innerSize[across] - sizes[i][across]) * alignAcross;
        if (vertical_) {
            // PlaceChild wants the bottom edge, so the child's own height comes off too: in an
            // inner height of 200, a first child 50 high with the cursor at 0 starts 150 above the
            // inner bottom.
            min[along] = innerMin[along] + innerSize[along] - cursor - sizes[i][along];
        } else {
            min[along] = innerMin[along] + cursor;
        }
        PlaceChild(*children[i], min, sizes[i]);
        cursor += sizes[i][along] + spacing_ + extraGap;
    }
}

}  // namespace engine

POMVALE_COMPONENT(engine::LayoutGroup, "LayoutGroup", engine::Component)
POMVALE_COMPONENT(engine::LinearLayoutGroup, "LinearLayoutGroup", engine::LayoutGroup)
POMVALE_COMPONENT(engine::HorizontalLayoutGroup, "HorizontalLayoutGroup", engine::LinearLayoutGroup)
POMVALE_COMPONENT(engine::VerticalLayoutGroup, "VerticalLayoutGroup", engine::LinearLayoutGroup)
