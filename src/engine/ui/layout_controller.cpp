/*
 * Ties layout controllers to the rebuild cycle: enabling, disabling and reparenting mark the rect
 * transform through LayoutRebuilder, and Rebuild later runs the layout at once, in the Layout
 * stage only.
 */
#include "engine/ui/layout_controller.h"

#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

RectTransform* LayoutController::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutController::Rebuild(CanvasUpdate stage)
{
    if (stage == CanvasUpdate::Layout)
        if (RectTransform* rect = rectTransform())
            LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void LayoutController::OnEnable() { SetDirty(); }

void LayoutController::OnDisable()
{
    // The driven properties are released before the new layout is requested. SetDirty is bypassed
    // because it marks only while the controller counts as enabled.
    tracker_.Clear();
    // What contains this object lays it out again without this controller.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Keeps the registry from holding on to a destroyed controller.
void LayoutController::OnDestroy() { CanvasUpdateRegistry::Unregister(this); }

void LayoutController::OnTransformParentChanged() { SetDirty(); }

void LayoutController::SetDirty()
{
    if (isActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace Engine
