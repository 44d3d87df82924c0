/*
 * Shows an engine sprite by passing it to the canvas image geometry with the widget's rectangle,
 * color and settings. The setters store their value and mark the widget as changed, and OnFill
 * reads what is stored when geometry is built.
 */
#include "engine/ui/widgets/sprite_2d_widget.h"

#include "engine/ui/image_geometry.h"

namespace Engine::Widgets {

void Sprite2DWidget::SetSprite(Sprite* sprite)
{
    if (sprite == sprite_.Get())
        return;
    sprite_ = Handle<Sprite>(sprite);
    MarkAsChanged();
}

Rect Sprite2DWidget::spriteRect() const
{
    const Sprite* sprite = sprite_.Get();
    return sprite ? sprite->rect() : Rect{};
}

Vector4 Sprite2DWidget::border() const
{
    const Sprite* sprite = sprite_.Get();
    return sprite ? sprite->border() : Vector4::zero;
}

void Sprite2DWidget::SetSettings(const ImageSettings& settings)
{
    // Not compared with the old settings, so equal ones mark the widget as changed too.
    settings_ = settings;
    MarkAsChanged();
}

Texture* Sprite2DWidget::mainTexture() const
{
    const Sprite* sprite = sprite_.Get();
    return sprite ? sprite->texture() : nullptr;
}

void Sprite2DWidget::OnFill(VertexHelper& geometry)
{
    const Sprite* sprite = sprite_.Get();
    // A copy, so the sprite's pixels per unit does not overwrite the stored settings.
    ImageSettings settings = settings_;
    // Toolkit sizes are in pixels: a sprite pixel is one UI unit.
    if (sprite)
        settings.referencePixelsPerUnit = sprite->pixelsPerUnit();
    FillImage(geometry, localRect(), pivotOffset(), sprite, color(), settings);
}

} // namespace Engine::Widgets
