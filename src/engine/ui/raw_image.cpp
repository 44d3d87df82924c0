/*
 * Shows a texture on a canvas quad, with setters that mark only what a change affects and skip
 * values already set.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/raw_image_geometry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void RawImage::SetTexture(Texture* texture)
{
    if (texture_.Get() == texture)
        return;
    texture_ = Handle<Texture>(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUvRect(const Rect& uvRect)
{
    if (uvRect == uvRect_)
        return;
    uvRect_ = uvRect;
    // The uv rectangle lives in the vertices alone, so the material stays as it is.
    SetVerticesDirty();
}

Texture* RawImage::mainTexture() const
{
    if (Texture* own = texture_.Get())
        return own;
    return MaskableGraphic::mainTexture();
}

void RawImage::SetNativeSize()
{
    RectTransform* rect = rectTransform();
    const std::optional<Vector2> size = RawImageNativeSize(texture_.Get(), uvRect_);
    if (!rect || !size)
        return;
    // With both anchors at one point, the size delta is the size itself and no longer an addition
    // to the parent's span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(*size);
    SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh)
{
    if (const RectTransform* rect = rectTransform())
        FillRawImage(mesh, rect->rect(), uvRect_, color());
}

} // namespace Engine
