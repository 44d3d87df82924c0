#pragma once

#include "engine/math/vector2.h"

namespace Qor::Rendering {

// A texture laid out as a grid of frames, counted along each row from the top row down.

// Where a frame lies in the grid, in sheet units from the top left: (column / columns,
// row / rows). Both counts must be at least 1.
inline Engine::Vector2 SheetFrame(int frame, int columns, int rows)
{
    return {static_cast<float>(frame % columns) / static_cast<float>(columns),
            static_cast<float>(frame / columns) / static_cast<float>(rows)};
}

// The texture offset that shows a frame at `frame` of `size` (sheet units, texture rows
// counted from the bottom): its bottom edge lies at 1 − frame.y − size.y.
inline Engine::Vector2 SheetOffset(const Engine::Vector2& frame, const Engine::Vector2& size)
{
    return {frame.x, 1.0f - frame.y - size.y};
}

} // namespace Qor::Rendering
