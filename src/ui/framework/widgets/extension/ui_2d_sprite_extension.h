#pragma once

#include "engine/math/color.h"

namespace Engine {
class Sprite;
}
namespace Engine::Widgets {
class Sprite2DWidget;
}

namespace Qor::Legacy::WidgetExtensions::Extension {

// UISpriteExtension's operations for a widget showing an engine sprite: the size comes from
// the sprite's pixel rectangle, with no pixel size and no padding, and tiled widgets keep
// their size.
class UI2DSpriteExtension {
public:
    UI2DSpriteExtension() = delete;

    // Without keepScale the scale is reset to 1 as well, as the toolkit's own pixel-perfect
    // sizing does.
    static void MakePixelPerfect(Engine::Widgets::Sprite2DWidget& sprite, bool keepScale);
    static void ApplyRatio(Engine::Widgets::Sprite2DWidget& sprite);
    // Sprite, then colour; then MakePixelPerfect(keepScale true) and ApplyRatio as asked.
    static void ApplySprite(Engine::Widgets::Sprite2DWidget& sprite, Engine::Sprite* sprite2D,
                            const Engine::Color& color, bool makePixelPerfect, bool keepRatio);

private:
    static bool EvenSize(const Engine::Widgets::Sprite2DWidget& sprite, int& width, int& height);
};

} // namespace Qor::Legacy::WidgetExtensions::Extension
