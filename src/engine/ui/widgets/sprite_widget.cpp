/*
 * Draws a named atlas entry through an engine sprite that is built when first needed and then
 * cached. A new atlas or name, or a change reported along the atlas's replacement chain, marks
 * that sprite stale, and the next EngineSprite call, from OnFill or the UV getters, builds it
 * again. Draw type and fill do not affect the cached sprite, so their setters just mark the widget
 * as changed. The widget owns the sprite and destroys it on a rebuild and in OnDestroy.
 */
#include "engine/ui/widgets/sprite_widget.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/widgets/atlas_texture_rect.h"

#include <cmath>

namespace Engine::Widgets {

void SpriteWidget::SetAtlas(Atlas* atlas)
{
    if (atlas == atlas_.Get())
        return;
    atlas_ = Handle<Atlas>(atlas);
    Follow();
    spriteStale_ = true;
    MarkAsChanged();
}

void SpriteWidget::Follow()
{
    // The handler holds a handle instead of a bare pointer, so a call after the widget is gone
    // does nothing. Following again does not pile up hooks, since the follower drops its earlier
    // ones first.
    follower_.Follow(atlas_.Get(), [self = Handle<SpriteWidget>(this)] {
        if (SpriteWidget* widget = self.Get()) {
            widget->Follow();
            widget->spriteStale_ = true;
            widget->MarkAsChanged();
        }
    });
}

// Hooks an atlas that was put in place without SetAtlas; with none there is nothing to hook.
void SpriteWidget::Awake() { Follow(); }

void SpriteWidget::SetSpriteName(const std::string& name)
{
    if (name == spriteName_)
        return;
    spriteName_ = name;
    spriteStale_ = true;
    MarkAsChanged();
}

const AtlasSprite* SpriteWidget::atlasSprite() const
{
    const Atlas* atlas = drawingAtlas();
    return atlas && !spriteName_.empty() ? atlas->GetSprite(spriteName_) : nullptr;
}

void SpriteWidget::SetType(SpriteDrawType type)
{
    if (type == type_)
        return;
    type_ = type;
    MarkAsChanged();
}

void SpriteWidget::SetFillMethod(FillMethod method)
{
    if (method == fillMethod_)
        return;
    fillMethod_ = method;
    MarkAsChanged();
}

void SpriteWidget::SetFillAmount(float amount)
{
    // NaN becomes 0, as it never compares equal and would pass the test below on each call. Other
    // values are clamped: 1.5 is stored as 1 and -0.2 as 0.
    const float next = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
    if (next == fillAmount_)
        return;
    fillAmount_ = next;
    MarkAsChanged();
}

const Sprite* SpriteWidget::EngineSprite() const
{
    if (!atlas_ && sprite_)
        spriteStale_ = true; // the atlas is gone: so is its picture
    if (!spriteStale_)
        return sprite_.Get();
    // Cleared before the lookup, so a missing entry is remembered as well: later calls return null
    // without searching until something marks the sprite stale again.
    spriteStale_ = false;
    if (Sprite* old = sprite_.Get())
        Object::Destroy(old);
    sprite_ = nullptr;
    const AtlasSprite* entry = atlasSprite();
    if (!entry)
        return nullptr;
    // Not null here, since atlasSprite found the entry in this same atlas.
    const Atlas* atlas = drawingAtlas();
    Texture* texture = atlas->texture.Get();
    const Rect rect = TextureRect(*entry, texture);
    // The order is left, bottom, right, top.
    const Vector4 border{static_cast<float>(entry->borderLeft), static_cast<float>(entry->borderBottom),
                         static_cast<float>(entry->borderRight), static_cast<float>(entry->borderTop)};
    Sprite* sprite = Sprite::Create(texture, rect, {0.5f, 0.5f}, Sprite::defaultPixelsPerUnit, border);
    sprite->SetName(atlas->name() + "/" + entry->name);
    sprite_ = Handle<Sprite>(sprite);
    return sprite;
}

Vector4 SpriteWidget::outerUV() const
{
    const Sprite* sprite = EngineSprite();
    return sprite ? sprite->outerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
}

Vector4 SpriteWidget::innerUV() const
{
    const Sprite* sprite = EngineSprite();
    return sprite ? sprite->innerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
}

void SpriteWidget::MakePixelPerfect()
{
    Transform* t = transform();
    const Vector3 scale = t->localScale();
    // The z scale is kept, as it plays no part in the pixel size.
    if (scale.x != 1.0f || scale.y != 1.0f)
        t->SetLocalScale({1.0f, 1.0f, scale.z});
    const AtlasSprite* entry = atlasSprite();
    if (!entry || (type_ != SpriteDrawType::Simple && type_ != SpriteDrawType::Filled))
        return;
    const float pixelSize = drawingAtlas()->pixelSize;
    // An entry 30 wide with paddings 2 and 4 at pixel size 0.5 gives (30 + 2 + 4) * 0.5 = 18.
    SetWidth(Mathf::RoundToInt(static_cast<float>(entry->width + entry->paddingLeft + entry->paddingRight) * pixelSize));
    SetHeight(
        Mathf::RoundToInt(static_cast<float>(entry->height + entry->paddingTop + entry->paddingBottom) * pixelSize));
}

Texture* SpriteWidget::mainTexture() const
{
    const Atlas* atlas = drawingAtlas();
    return atlas ? atlas->texture.Get() : nullptr;
}

void SpriteWidget::OnDestroy()
{
    // Unhooked first, so atlas changes no longer reach a widget that is being taken down.
    follower_.Unfollow();
    if (Sprite* sprite = sprite_.Get())
        Object::Destroy(sprite);
    Widget::OnDestroy();
}

void SpriteWidget::OnFill(VertexHelper& geometry)
{
    const Sprite* sprite = EngineSprite();
    if (!sprite)
        return; // nothing to show: no atlas, or no such entry
    const AtlasSprite* entry = atlasSprite();
    Rect rect = localRect();
    // An entry 80 wide with 10 of padding on both sides, on a widget 200 wide, has a scale of 200
    // / 100 = 2: the picture starts 20 in and is 160 wide.
    if (entry && entry->hasPadding()) {
        // The padding keeps its share of the widget's size.
        const float fullWidth = static_cast<float>(entry->width + entry->paddingLeft + entry->paddingRight);
        const float fullHeight = static_cast<float>(entry->height + entry->paddingTop + entry->paddingBottom);
        // A full size of zero gives scale 0, and so an empty rectangle, instead of a division by
        // zero.
        const float sx = fullWidth > 0.0f ? rect.width / fullWidth : 0.0f;
        const float sy = fullHeight > 0.0f ? rect.height / fullHeight : 0.0f;
        rect = {rect.x + static_cast<float>(entry->paddingLeft) * sx, rect.y + static_cast<float>(entry->paddingBottom) * sy,
                static_cast<float>(entry->width) * sx, static_cast<float>(entry->height) * sy};
    }
    ImageSettings settings;
    switch (type_) {
    case SpriteDrawType::Simple: settings.type = ImageType::Simple; break;
    case SpriteDrawType::Sliced:
    case SpriteDrawType::Advanced: settings.type = ImageType::Sliced; break;
    case SpriteDrawType::Tiled: settings.type = ImageType::Tiled; break;
    case SpriteDrawType::Filled: settings.type = ImageType::Filled; break;
    }
    settings.fillMethod = fillMethod_;
    settings.fillAmount = fillAmount_;
    // Borders are in atlas pixels, drawn at the atlas's pixel size.
    const float pixelSize = drawingAtlas() ? drawingAtlas()->pixelSize : 1.0f;
    // The sprite was created with the default pixels per unit, so the ratio of this reference to
    // the sprite's own is exactly the pixel size.
    settings.referencePixelsPerUnit = Sprite::defaultPixelsPerUnit * pixelSize;
    FillImage(geometry, rect, pivotOffset(), sprite, color(), settings);
}

} // namespace Engine::Widgets
