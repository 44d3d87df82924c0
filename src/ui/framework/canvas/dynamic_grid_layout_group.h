#pragma once

#include "engine/ui/grid_layout_group.h"

namespace Qor::UI::Canvas {

// A grid whose cells share out its own width among a fixed number of columns (or its height
// among a fixed number of rows), the other side of a cell kept, or made from the first by the
// aspect ratio. A flexible grid keeps its cell size. The spacing is taken off once, whatever
// the number of cells: n cells with the spacing between them are a little wider than the grid.
class DynamicGridLayoutGroup : public Engine::GridLayoutGroup {
    RTTR_ENABLE(Engine::GridLayoutGroup)
public:
    bool keepAspectRatio = false;
    float aspectRatio = 1.0f; // cell height per cell width for columns, width per height for rows

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void FitCells();
};

} // namespace Qor::UI::Canvas
