/*
 * Turns a pivot into its fraction of the rectangle through a fixed table, with x growing to the
 * right and y growing upwards.
 */
#include "engine/ui/widgets/widget_pivot.h"

namespace Engine::Widgets {

Vector2 PivotOffset(WidgetPivot pivot)
{
    switch (pivot) {
    case WidgetPivot::TopLeft: return {0.0f, 1.0f};
    case WidgetPivot::Top: return {0.5f, 1.0f};
    case WidgetPivot::TopRight: return {1.0f, 1.0f};
    case WidgetPivot::Left: return {0.0f, 0.5f};
    case WidgetPivot::Center: return {0.5f, 0.5f};
    case WidgetPivot::Right: return {1.0f, 0.5f};
    case WidgetPivot::BottomLeft: return {0.0f, 0.0f};
    case WidgetPivot::Bottom: return {0.5f, 0.0f};
    case WidgetPivot::BottomRight: return {1.0f, 0.0f};
    }
    // Reached only by a value outside the nine enumerators, such as a cast integer, which then
    // counts as Center.
    return {0.5f, 0.5f};
}

} // namespace Engine::Widgets
