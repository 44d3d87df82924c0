#pragma once

#include "engine/ui/widgets/widget_child_layout.h"

namespace Engine::Widgets {

// Places its children in cells of a fixed size: along a line (rightwards for Horizontal,
// downwards for Vertical) until `maxPerLine` cells, then the next line below (Horizontal) or
// to the right (Vertical). The first cell's centre is the grid's own origin; a `maxPerLine`
// of 0 keeps every child on one line.
class WidgetGrid : public WidgetChildLayout {
    RTTR_ENABLE(WidgetChildLayout)
public:
    enum class Arrangement : int { Horizontal = 0, Vertical = 1 };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int maxPerLine = 0;

protected:
    void Arrange(const std::vector<Transform*>& children) override;
};

} // namespace Engine::Widgets
