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

// The sprite widget sized to its sprite's even size, as `evenSize` measures it; unchanged when
// that finds none (no sprite, or a draw type that is not sized by its sprite).
template <class SpriteWidget>
void SetToEvenSize(SpriteWidget& sprite, bool (*evenSize)(const SpriteWidget&, int&, int&))
{
    int width = 0;
    int height = 0;
    if (!evenSize(sprite, width, height))
        return;
    sprite.SetWidth(width);
    sprite.SetHeight(height);
}

// The sprite widget's width set to keep its sprite's proportions at its current height.
template <class SpriteWidget>
void SetToEvenRatio(SpriteWidget& sprite, bool (*evenSize)(const SpriteWidget&, int&, int&))
{
    int width = 0;
    int height = 0;
    if (evenSize(sprite, width, height))
        sprite.SetWidth(RatioWidth(width, height, sprite.height(), sprite.width()));
}

} // namespace Qor::Legacy::WidgetExtensions::Extension
