/*
 * Sizes a widget to the pixel rectangle of its engine sprite. EvenSize decides whether the widget
 * may be sized and measures it; MakePixelPerfect and ApplyRatio hand it to the shared templates,
 * which leave the widget alone when it returns false.
 */
#include "ui/framework/widgets/extension/ui_2d_sprite_extension.h"

#include "engine/core/transform.h"
#include "engine/ui/widgets/sprite_2d_widget.h"
#include "ui/framework/widgets/extension/even_pixel_size.h"

namespace Qor::Legacy::WidgetExtensions::Extension {

// Writes width and height only when it returns true; a 33 by 20 rectangle gives 34 by 20.
bool UI2DSpriteExtension::EvenSize(const Engine::Widgets::Sprite2DWidget& sprite, int& width, int& height)
{
    if (!sprite.sprite() || !sprite.mainTexture())
        return false;
    const Engine::ImageType type = sprite.settings().type;
    if (type == Engine::ImageType::Tiled)
        return false;
    const Engine::Vector4 border = sprite.border();
    const bool hasBorder = border.x != 0.0f || border.y != 0.0f || border.z != 0.0f || border.w != 0.0f;
    if (type != Engine::ImageType::Simple && type != Engine::ImageType::Filled && hasBorder)
        return false;
    const Engine::Rect rect = sprite.spriteRect();
    width = EvenPixelSize(rect.width);
    height = EvenPixelSize(rect.height);
    return true;
}

void UI2DSpriteExtension::MakePixelPerfect(Engine::Widgets::Sprite2DWidget& sprite, bool keepScale)
{
    if (!keepScale) {
        // Only x and y go back to 1; the depth scale is kept.
        Engine::Transform* t = sprite.transform();
        const Engine::Vector3 scale = t->localScale();
        t->SetLocalScale({1.0f, 1.0f, scale.z});
    }
    SetToEvenSize(sprite, &EvenSize);
}

void UI2DSpriteExtension::ApplyRatio(Engine::Widgets::Sprite2DWidget& sprite) { SetToEvenRatio(sprite, &EvenSize); }

void UI2DSpriteExtension::ApplySprite(Engine::Widgets::Sprite2DWidget& sprite, Engine::Sprite* sprite2D,
                                      const Engine::Color& color, bool makePixelPerfect, bool keepRatio)
{
    // Must come first, because both sizing steps measure the sprite the widget holds by then.
    sprite.SetSprite(sprite2D);
    sprite.SetColor(color);
    if (makePixelPerfect)
        MakePixelPerfect(sprite, true);
    // Without the pixel-perfect step the height stays as it was: a 40 by 20 sprite at height 50
    // gets width 100.
    if (keepRatio)
        ApplyRatio(sprite);
}

} // namespace Qor::Legacy::WidgetExtensions::Extension
