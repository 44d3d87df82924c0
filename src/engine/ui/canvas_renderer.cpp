/*
 * Empties a canvas renderer, sets its clip rectangle and reads its groups' alpha.
 */
#include "engine/ui/canvas_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

void CanvasRenderer::Clear()
{
    // Colour and clipping are left as they were.
    mesh_ = {};
    texture_ = {};
    material_ = {};
}

float CanvasRenderer::GetInheritedAlpha() const
{
    return sceneObject() ? CanvasGroup::InheritedAlpha(*sceneObject()) : 1.0f;
}

void CanvasRenderer::EnableRectClipping(const Rect& rect)
{
    clipping_ = true;
    clipRect_ = rect;
}

} // namespace Engine
