/*
 * Computes the clip of rect masks and hands it out to the maskable graphics below them. A mask
 * registers as a clipper while enabled, and PerformClipping makes each active graphic underneath
 * ask ClipRectFor again, which walks up from the graphic and intersects every active mask it
 * meets. Because each graphic does its own walk, nested masks need not be updated in any order.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>

namespace Engine {

std::optional<Rect> RectMask::ClipRectFor(const SceneObject& object)
{
    std::optional<Rect> clip;
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const RectMask* mask : o->GetComponents<RectMask>()) {
            if (!mask->isActiveAndEnabled() || mask->IsDestroyRequested())
                continue;
            const Rect own = mask->canvasRect();
            if (!clip) {
                clip = own;
                continue;
            }
            const float xMin = std::max(clip->xMin(), own.xMin());
            const float yMin = std::max(clip->yMin(), own.yMin());
            const float xMax = std::min(clip->xMax(), own.xMax());
            const float yMax = std::min(clip->yMax(), own.yMax());
            // Keeps the maximum from falling below the minimum: spans 0 to 10 and 20 to 30 give
            // xMin 20 and xMax 10, which becomes an empty span at 20.
            clip = Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
        }
    return clip;
}

RectTransform* RectMask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect RectMask::canvasRect() const
{
    const RectTransform* rect = rectTransform();
    if (!rect)
        return {};
    const Canvas* nearest = Canvas::FindNearest(sceneObject());
    // The root canvas rather than the nearest, so that masks under different nested canvases can
    // be intersected in one space.
    const Transform* space = nearest ? nearest->rootCanvas()->transform() : nullptr;
    const auto corners = rect->GetWorldCorners();
    Vector2 min{0.0f, 0.0f};
    Vector2 max{0.0f, 0.0f};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 p = space ? space->InverseTransformPoint(corners[i]) : corners[i];
        // The first corner seeds the bounds; starting from zero would stretch them to the origin.
        // Taking all corners gives a rotated mask its enclosing upright rectangle.
        min = i == 0 ? Vector2{p.x, p.y} : Vector2{std::min(min.x, p.x), std::min(min.y, p.y)};
        max = i == 0 ? Vector2{p.x, p.y} : Vector2{std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

bool RectMask::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* camera) const
{
    const RectTransform* rect = rectTransform();
    // Without a rect transform no point counts as inside.
    return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

void RectMask::PerformClipping()
{
    for (MaskableGraphic* graphic : sceneObject()->GetComponentsInChildren<MaskableGraphic>())
        if (graphic->isActiveAndEnabled())
            graphic->UpdateClipping();
}

void RectMask::OnEnable()
{
    CanvasUpdateRegistry::RegisterClipper(this);
    PerformClipping();
}

void RectMask::OnDisable()
{
    CanvasUpdateRegistry::UnregisterClipper(this);
    // The graphics below fall back to the masks above, or to none.
    PerformClipping();
}

// The registry was given this object's pointer, so it must be withdrawn before the mask is gone.
void RectMask::OnDestroy() { CanvasUpdateRegistry::UnregisterClipper(this); }

} // namespace Engine
