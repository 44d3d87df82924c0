/*
 * Shows an atlas entry on a widget and sizes the widget to it. ApplySerializedSprite unpacks a
 * record into ApplySprite, which assigns the look and then runs the sizing steps asked for. Both
 * the scale-keeping pixel-perfect step and the ratio step measure through EvenSize, and change
 * nothing when it refuses.
 */
#include "ui/framework/widgets/extension/ui_sprite_extension.h"

#include "engine/core/log.h"
#include "engine/ui/widgets/sprite_widget.h"
#include "ui/framework/serialized_sprite.h"
#include "ui/framework/widgets/extension/even_pixel_size.h"

namespace Qor::Legacy::WidgetExtensions::Extension {

using Engine::Widgets::SpriteDrawType;

void UISpriteExtension::ApplySerializedSprite(Engine::Widgets::SpriteWidget& sprite,
                                              const SerializedSprite* serializedSprite, bool makePixelPerfect,
                                              bool keepRatio)
{
    if (!serializedSprite) {
        Engine::Log::Warning("ApplySerializedSprite: serializedSprite is null!", &sprite);
        return;
    }
    ApplySprite(sprite, serializedSprite->Atlas(), serializedSprite->spriteName, serializedSprite->color,
                makePixelPerfect, keepRatio);
}

void UISpriteExtension::ApplySprite(Engine::Widgets::SpriteWidget& sprite, Engine::Widgets::Atlas* atlas,
                                    const std::string& spriteName, const Engine::Color& color, bool makePixelPerfect,
                                    bool keepRatio)
{
    // Atlas and name are set before any sizing, because EvenSize looks at the entry the widget
    // resolves to at that moment.
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName(spriteName);
    sprite.SetColor(color);
    if (makePixelPerfect)
        MakePixelPerfect(sprite, true);
    // Comes after the pixel-perfect step because it reads the widget's height, which that step may
    // have just changed.
    if (keepRatio)
        ApplyRatio(sprite);
}

bool UISpriteExtension::EvenSize(const Engine::Widgets::SpriteWidget& sprite, int& width, int& height)
{
    const Engine::Widgets::AtlasSprite* entry = sprite.atlasSprite();
    if (!entry || !sprite.mainTexture())
        return false;
    const SpriteDrawType type = sprite.type();
    // A border rules out sizing only for types other than simple and filled.
    if (type != SpriteDrawType::Simple && type != SpriteDrawType::Filled && entry->hasBorder())
        return false;
    const float pixelSize = sprite.drawingAtlas()->pixelSize;
    // Padding counts before scaling and rounding: with pixel size 0.5, an entry 61 wide with
    // padding 1 and 1 measures 31.5 and becomes 32; without the padding it would be 30.5 and
    // become 30.
    width = EvenPixelSize(pixelSize * static_cast<float>(entry->width + entry->paddingLeft + entry->paddingRight));
    height = EvenPixelSize(pixelSize * static_cast<float>(entry->height + entry->paddingTop + entry->paddingBottom));
    return true;
}

void UISpriteExtension::MakePixelPerfect(Engine::Widgets::SpriteWidget& sprite, bool keepScale)
{
    if (!keepScale) {
        sprite.MakePixelPerfect();
        return;
    }
    SetToEvenSize(sprite, &EvenSize);
}

void UISpriteExtension::ApplyRatio(Engine::Widgets::SpriteWidget& sprite) { SetToEvenRatio(sprite, &EvenSize); }

} // namespace Qor::Legacy::WidgetExtensions::Extension
