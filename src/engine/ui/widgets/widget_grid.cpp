/*
 * Splits each child's index in the sorted list into a cell along the line and a line number, then
 * scales both by the cell size into a local position.
 */
#include "engine/ui/widgets/widget_grid.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

#include <string>

namespace Engine::Widgets {

void WidgetGrid::Arrange(const std::vector<Transform*>& children)
{
    int perLine = maxPerLine;
    if (perLine < 0) {
        Log::Warning("WidgetGrid maxPerLine " + std::to_string(perLine) + " is negative: one line is used", this);
        perLine = 0;
    }
    int index = 0;
    for (Transform* child : children) {
        const int along = perLine > 0 ? index % perLine : index;
        const int line = perLine > 0 ? index / perLine : 0;
        ++index;
        // Starting from the current position keeps the child's z.
        Vector3 position = child->localPosition();
        if (arrangement == Arrangement::Vertical) {
            position.x = cellWidth * static_cast<float>(line);
            position.y = -cellHeight * static_cast<float>(along);
        } else {
            position.x = cellWidth * static_cast<float>(along);
            position.y = -cellHeight * static_cast<float>(line);
        }
        child->SetLocalPosition(position);
    }
}

} // namespace Engine::Widgets
