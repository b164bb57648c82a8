/*
 * Lays children out in a grid of equal cells. CalculateLayout and SetLayout both take their column
 * and row counts from Cells and build the same block of cells and gaps. The first reports that
 * block plus padding as the group's size, the second aligns it inside the padding and places the
 * children. SetLayout counts anew, as the width may have changed in between.
 */
#include "engine/gui/GridLayoutGroup.h"

#include "engine/gui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::Describe(ClassBuilder<GridLayoutGroup>& c) {
    c.Field("cellSize", &GridLayoutGroup::cellSize_);
    c.Field("spacing", &GridLayoutGroup::spacing_);
    c.Field("constraint", &GridLayoutGroup::constraint_);
    c.Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

// Divisions round up so that a part-filled line counts: 7 children in 3 columns give (7 + 2) / 3 =
// 3 rows. A constraint count below 1 is taken as 1, which keeps the divisor above zero.
glm::ivec2 GridLayoutGroup::Cells(int n) const {
    const int count = std::max(constraintCount_, 1);
    if (n <= 0) return {0, 0};
    if (constraint_ == Constraint::FixedColumnCount) return {count, (n + count - 1) / count};
    if (constraint_ == Constraint::FixedRowCount) return {(n + count - 1) / count, count};
    const float width = RectTransform::Of(Owner()).Size().x - paddingLeft_ - paddingRight_;
    // The last column has no gap after it, so one spacing is added to the width first: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The small extra keeps an exact
    // fit from rounding down.
    const int columns = std::max(1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
    return {std::min(columns, n), (n + columns - 1) / columns};
}

void GridLayoutGroup::CalculateLayout() {
    const int n = static_cast<int>(LayoutChildren().size());
    const glm::ivec2 cells = Cells(n);
    const glm::vec2 count(static_cast<float>(cells.x), static_cast<float>(cells.y));
    const glm::vec2 block = count * cellSize_ + glm::max(count - 1.0f, glm::vec2(0.0f)) * spacing_;
    preferred_ = block + glm::vec2(paddingLeft_ + paddingRight_, paddingTop_ + paddingBottom_);
    min_ = preferred_;
}

void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    const glm::ivec2 cells = Cells(static_cast<int>(children.size()));
    // Cells returns zero columns for no children, and the loop divides by that number.
    if (children.empty()) return;
    const UiRect rect = RectTransform::Of(Owner()).Rect();
    const glm::vec2 count(static_cast<float>(cells.x), static_cast<float>(cells.y));
    const glm::vec2 block = count * cellSize_ + glm::max(count - 1.0f, glm::vec2(0.0f)) * spacing_;
    const glm::vec2 innerMin = rect.min + glm::vec2(paddingLeft_, paddingBottom_);
    const glm::vec2 innerSize = rect.size - glm::vec2(paddingLeft_ + paddingRight_, paddingTop_ + paddingBottom_);
    const glm::vec2 spare = innerSize - block;
    const float left = innerMin.x + spare.x * AnchorX(childAlignment_);
    // The block's upper edge: y grows upward, so rows are counted down from here.
    const float top = innerMin.y + spare.y * AnchorY(childAlignment_) + block.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % cells.x;
        const int row = static_cast<int>(i) / cells.x;
        const glm::vec2 min(left + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                            top - static_cast<float>(row) * (cellSize_.y + spacing_.y) - cellSize_.y);
        PlaceChild(*children[i], min, cellSize_);
    }
}

}  // namespace engine

POMVALE_COMPONENT(engine::GridLayoutGroup, "GridLayoutGroup", engine::LayoutGroup)
