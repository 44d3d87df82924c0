#pragma once

#include "engine/math/mathf.h"

namespace Qor::Legacy::WidgetExtensions::Extension {

// A sprite's size in whole UI units for the extension operations: rounded to the nearest, a
// half to the even neighbour, then raised to the next even number when odd, so the widget's
// centre stays on a whole unit.
inline int EvenPixelSize(float size)
{
    const int rounded = Engine::Mathf::RoundToInt(size);
    return rounded + (rounded & 1);
}

// The width that keeps the sprite's proportions at the given height; the current width when
// the sprite has no height, whose ratio would be infinite.
inline int RatioWidth(int spriteWidth, int spriteHeight, int height, int currentWidth)
{
    if (spriteHeight == 0)
        return currentWidth;
    return Engine::Mathf::FloorToInt(static_cast<float>(spriteWidth) / static_cast<float>(spriteHeight) *
                                     static_cast<float>(height));
}

} // namespace Qor::Legacy::WidgetExtensions::Extension
