#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

// Children in cells of one size, filled row by row (horizontal start axis) or column by
// column (vertical), from the start corner. The number of columns is fixed, or the number of
// rows, or (flexible) as many columns as fit the width. The block of cells is placed by the
// child alignment. The children take the cell size.
class GridLayoutGroup : public LayoutGroup {
    RTTR_ENABLE(LayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner value) { SetProperty(startCorner_, value); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis value) { SetProperty(startAxis_, value); }
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& value) { SetProperty(cellSize_, value); }
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& value) { SetProperty(spacing_, value); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value) { SetProperty(constraint_, value); }
    // At least 1: a smaller count is logged and taken as 1.
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    // Axis 0 gives the children the cell size; axis 1 places them in their cells.
    void SetCellsAlongAxis(int axis);

private:
    // How many cells of the size with the spacing fit the length (at least 1).
    int CellsThatFit(float length, int padding, float cell, float spacing) const;

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace Engine
