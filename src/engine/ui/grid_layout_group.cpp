/*
 * Measures and places children in a grid of equal cells. The horizontal input pass comes first,
 * then SetLayoutHorizontal sizes the children, then the vertical input pass counts rows from the
 * group's width, and SetLayoutVertical places the children on both axes. Column and row counts
 * come from the constraint or, when flexible, from CellsThatFit; CeilDiv turns a child count into
 * the number of lines it fills.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace Engine {
namespace {

// Without the sum count + per - 1, which overflows for a count of cells that fit without end.
int CeilDiv(int count, int per) { return per > 0 ? count / per + (count % per != 0 ? 1 : 0) : count; }

} // namespace

void GridLayoutGroup::SetConstraintCount(int value)
{
    // The count is used as a divisor when cells are assigned, so zero must not get through.
    if (value < 1) {
        Log::Warning("GridLayoutGroup: constraint count " + std::to_string(value) + " is below 1; 1 is used", this);
        value = 1;
    }
    SetProperty(constraintCount_, value);
}

int GridLayoutGroup::CellsThatFit(float length, int padding, float cell, float spacing) const
{
    // Cells that take up no room, or step backwards, fit without end; this also keeps the division
    // below from having a zero or negative divisor.
    if (cell + spacing <= 0.0f)
        return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added to the length: 340 with padding 20,
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from losing a
    // cell to rounding.
    const float fit = std::floor((length - static_cast<float>(padding) + spacing + 0.001f) / (cell + spacing));
    // The cap comes before the cast, because converting a float beyond the range of int is
    // undefined.
    return std::max(1, static_cast<int>(std::min(fit, static_cast<float>(INT_MAX / 2))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Flexible grids prefer a block close to square: 10 children ask for 4 columns, while the
        // minimum stays at 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // The local hides the member function of the same name, hence `this->`.
    const float padding = static_cast<float>(this->padding().horizontal());
    // One spacing is taken off, as the last column has no gap after it: 3 columns of 100 with
    // spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(padding + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          padding + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const RectTransform* own = rectTransform();
        const float width = own ? own->rect().width : 0.0f;
        // Reads the current width, so the horizontal layout must already have settled it; a stale
        // width gives a wrong row count.
        minRows = CeilDiv(count, CellsThatFit(width, padding().horizontal(), cellSize_.x, spacing_.x));
    }
    const float space =
        static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const std::vector<RectTransform*>& children = rectChildren();
    if (axis == 0) {
        // The sizes first, so that the vertical inputs of the children see them.
        for (RectTransform* child : children) {
            tracker().Add(this, child,
                          DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                              DrivenTransformProperties::SizeDelta);
            // Both anchors sit at the parent's top left corner, so the size delta is the child's
            // actual size.
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize_);
        }
        // No placing yet: a flexible grid needs the final height as well as the width to assign
        // cells.
        return;
    }
    const RectTransform* own = rectTransform();
    // From here on count is at least 1, which the clamps to 1..count rely on.
    if (!own || children.empty())
        return;
    const int count = static_cast<int>(children.size());
    const Rect rect = own->rect();

    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = std::max(1, CeilDiv(count, cellsX));
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = std::max(1, CeilDiv(count, cellsY));
    } else {
        cellsX = CellsThatFit(rect.width, padding().horizontal(), cellSize_.x, spacing_.x);
        cellsY = CellsThatFit(rect.height, padding().vertical(), cellSize_.y, spacing_.y);
    }

    // The corner's value holds two flags: the remainder is 1 for the right side, the quotient 1
    // for the lower. LowerLeft, 2, gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the columns in use, so that alignment moves the visible block: with room for
        // 5 and 3 children, it is 3 wide.
        actualX = Mathf::Clamp(cellsX, 1, count);
        actualY = Mathf::Clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = Mathf::Clamp(cellsY, 1, count);
        actualX = Mathf::Clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }

    const float requiredX = static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x;
    const float requiredY = static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y;
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, child 4 goes to column 1, row 1; a vertical start axis swaps the
        // two.
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the used columns: of 3, column 0 becomes 2.
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(children[i], 1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

} // namespace Engine
