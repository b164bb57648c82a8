#pragma once

#include "engine/gui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filling rows from the top left; the number of columns follows
// the width, or is fixed (or the number of rows is).
class GridLayoutGroup final : public LayoutGroup {
public:
    POMVALE_NESTED_ENUM(Constraint, int, Flexible, FixedColumnCount, FixedRowCount)

    static void Describe(ClassBuilder<GridLayoutGroup>& c);

    const glm::vec2& CellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size) { cellSize_ = size; }
    const glm::vec2& Spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing) { spacing_ = spacing; }
    void SetConstraint(Constraint constraint, int count) {
        constraint_ = constraint;
        constraintCount_ = count;
    }

    void CalculateLayout() override;
    void SetLayout() override;

private:
    // Columns and rows for n children in the current width.
    glm::ivec2 Cells(int n) const;

    glm::vec2 cellSize_{100.0f};
    glm::vec2 spacing_{0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
