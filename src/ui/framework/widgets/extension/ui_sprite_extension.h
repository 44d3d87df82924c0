#pragma once

#include "engine/math/color.h"

#include <string>

namespace Engine::Widgets {
class Atlas;
class SpriteWidget;
} // namespace Engine::Widgets

namespace Qor::Legacy::WidgetExtensions {
struct SerializedSprite;
}

namespace Qor::Legacy::WidgetExtensions::Extension {

// What the screens do to an atlas sprite widget: show an authored sprite on it, sized to the
// sprite or fitted to its height.
class UISpriteExtension {
public:
    UISpriteExtension() = delete;

    // A null record is logged and changes nothing; otherwise ApplySprite with its fields,
    // whatever they hold.
    static void ApplySerializedSprite(Engine::Widgets::SpriteWidget& sprite, const SerializedSprite* serializedSprite,
                                      bool makePixelPerfect, bool keepRatio);
    // Atlas, then name, then colour; then MakePixelPerfect(keepScale true) and ApplyRatio as asked.
    static void ApplySprite(Engine::Widgets::SpriteWidget& sprite, Engine::Widgets::Atlas* atlas,
                            const std::string& spriteName, const Engine::Color& color, bool makePixelPerfect,
                            bool keepRatio);
    // Without keepScale the toolkit's own pixel-perfect sizing (which resets the scale);
    // with it the even size of the entry and its padding, the scale left alone.
    static void MakePixelPerfect(Engine::Widgets::SpriteWidget& sprite, bool keepScale);
    // The width that keeps the entry's proportions at the widget's height.
    static void ApplyRatio(Engine::Widgets::SpriteWidget& sprite);

private:
    // The entry's even size, when the widget can take it: an entry, a texture, and a simple
    // or filled type or an entry without a border.
    static bool EvenSize(const Engine::Widgets::SpriteWidget& sprite, int& width, int& height);
};

} // namespace Qor::Legacy::WidgetExtensions::Extension
