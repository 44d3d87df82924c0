/*
 * Holds an image's sprite and settings and turns them into a mesh. Setters store a value and mark
 * the graphic dirty only when it changed; OnPopulateMesh later passes the rectangle, sprite,
 * colour and settings to FillImage, which builds the geometry.
 */
#include "engine/ui/image.h"

#include "engine/core/assign_if_changed.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

template <class T>
void Image::Set(T& slot, T value)
{
    if (AssignIfChanged(slot, value))
        SetVerticesDirty();
}

void Image::SetSprite(Sprite* sprite)
{
    if (sprite_.Get() == sprite)
        return;
    sprite_ = Handle<Sprite>(sprite);
    // A new sprite can bring another texture, so more than the vertices is marked, unlike in Set.
    SetAllDirty();
}

void Image::SetType(ImageType type) { Set(settings_.type, type); }
void Image::SetPreserveAspect(bool preserve) { Set(settings_.preserveAspect, preserve); }
void Image::SetFillCenter(bool fill) { Set(settings_.fillCenter, fill); }
void Image::SetFillMethod(FillMethod method) { Set(settings_.fillMethod, method); }
void Image::SetFillClockwise(bool clockwise) { Set(settings_.fillClockwise, clockwise); }
void Image::SetFillOrigin(int origin) { Set(settings_.fillOrigin, origin); }

void Image::SetFillAmount(float amount)
{
    // NaN needs its own test because std::clamp would hand it back unchanged.
    Set(settings_.fillAmount, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f));
}

Texture* Image::mainTexture() const
{
    if (const Sprite* shown = sprite_.Get())
        if (Texture* texture = shown->texture())
            return texture;
    return MaskableGraphic::mainTexture();
}

void Image::SetNativeSize()
{
    RectTransform* rect = rectTransform();
    const std::optional<Vector2> size = ImageNativeSize(sprite_.Get(), settings_.referencePixelsPerUnit);
    if (!rect || !size)
        return;
    // With the anchors together the parent's size no longer counts, so the size delta is the full
    // size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(*size);
    SetAllDirty();
}

void Image::OnPopulateMesh(VertexHelper& mesh)
{
    const RectTransform* rect = rectTransform();
    if (!rect)
        return;
    FillImage(mesh, rect->rect(), rect->pivot(), sprite_.Get(), color(), settings_);
}

} // namespace Engine
