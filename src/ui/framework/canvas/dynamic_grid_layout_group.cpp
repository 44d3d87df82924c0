/*
 * Recomputes the cell size from the grid's rectangle ahead of both layout passes, then lets the
 * base class do the layout with it. Without a rect transform the cell size stays as it is.
 */
#include "ui/framework/canvas/dynamic_grid_layout_group.h"

#include "engine/ui/rect_transform.h"

namespace Qor::UI::Canvas {

void DynamicGridLayoutGroup::SetLayoutHorizontal()
{
    FitCells();
    GridLayoutGroup::SetLayoutHorizontal();
}

void DynamicGridLayoutGroup::SetLayoutVertical()
{
    FitCells();
    GridLayoutGroup::SetLayoutVertical();
}

void DynamicGridLayoutGroup::FitCells()
{
    const Engine::RectTransform* own = rectTransform();
    if (!own)
        return;
    const Engine::Rect rect = own->rect();
    const float count = static_cast<float>(constraintCount());
    Engine::Vector2 cell = cellSize();
    if (constraint() == Constraint::FixedColumnCount) {
        // A width of 320 with horizontal padding 10, spacing 10 and 3 columns gives (320 - 10 -
        // 10) / 3 = 100.
        cell.x = (rect.width - static_cast<float>(padding().horizontal()) - spacing().x) / count;
        if (keepAspectRatio)
            cell.y = cell.x * aspectRatio;
    } else if (constraint() == Constraint::FixedRowCount) {
        cell.y = (rect.height - static_cast<float>(padding().vertical()) - spacing().y) / count;
        if (keepAspectRatio)
            cell.x = cell.y * aspectRatio;
    } else {
        return;
    }
    SetCellSize(cell);
}

} // namespace Qor::UI::Canvas
