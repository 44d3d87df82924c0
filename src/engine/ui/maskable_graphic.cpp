/*
 * Keeps a graphic's renderer clipped to the rect masks above it, looking the clip up again when
 * the graphic is enabled, moves to another parent or has its maskable flag changed.
 */
#include "engine/ui/maskable_graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_mask.h"

namespace Engine {

void MaskableGraphic::SetMaskable(bool maskable)
{
    if (maskable == maskable_)
        return;
    // Stored first, because UpdateClipping reads it.
    maskable_ = maskable;
    UpdateClipping();
    SetMaterialDirty();
}

void MaskableGraphic::UpdateClipping()
{
    CanvasRenderer* renderer = canvasRenderer();
    const std::optional<Rect> clip = maskable_ ? RectMask::ClipRectFor(*sceneObject()) : std::nullopt;
    if (clip)
        renderer->EnableRectClipping(*clip);
    else
        renderer->DisableRectClipping();
}

void MaskableGraphic::OnEnable()
{
    Graphic::OnEnable();
    UpdateClipping();
}

void MaskableGraphic::OnTransformParentChanged()
{
    Graphic::OnTransformParentChanged();
    // A disabled graphic can wait, since OnEnable looks the clip up again.
    if (isActiveAndEnabled())
        UpdateClipping();
}

} // namespace Engine
