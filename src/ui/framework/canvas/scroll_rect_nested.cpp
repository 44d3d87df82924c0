/*
 * Picks one receiver for each drag. OnBeginDrag stores the choice in routeToParent, and OnDrag and
 * OnEndDrag follow it, so begin, move and end reach the same scroll rect.
 */
#include "ui/framework/canvas/scroll_rect_nested.h"

#include "engine/core/scene_object.h"

#include <cmath>

namespace Qor::UI::Canvas {

using Engine::PointerEventData;

void ScrollRectNested::Awake()
{
    ScrollRect::Awake();
    if (parentScrollRect)
        return;
    // Starting at the parent object keeps this scroll rect from finding itself.
    if (const Engine::SceneObject* above = sceneObject()->parent())
        parentScrollRect = Engine::Handle<Engine::ScrollRect>(above->GetComponentInParent<Engine::ScrollRect>());
}

// The direction is still unknown here, so both scroll rects prepare.
void ScrollRectNested::OnInitializePotentialDrag(PointerEventData& data)
{
    if (Engine::ScrollRect* outer = parentScrollRect.Get())
        outer->OnInitializePotentialDrag(data);
    ScrollRect::OnInitializePotentialDrag(data);
}

void ScrollRectNested::OnBeginDrag(PointerEventData& data)
{
    const float across = std::fabs(data.delta.x);
    const float along = std::fabs(data.delta.y);
    // With only vertical scrolling, a delta of (5, 2) goes to the parent; a tie such as (3, 3)
    // stays here.
    routeToParent = (!horizontal && across > along) || (!vertical && across < along);
    if (!routeToParent) {
        ScrollRect::OnBeginDrag(data);
        return;
    }
    if (Engine::ScrollRect* outer = parentScrollRect.Get())
        outer->OnBeginDrag(data);
}

void ScrollRectNested::OnDrag(PointerEventData& data)
{
    if (!routeToParent) {
        ScrollRect::OnDrag(data);
        return;
    }
    if (Engine::ScrollRect* outer = parentScrollRect.Get())
        outer->OnDrag(data);
}

void ScrollRectNested::OnEndDrag(PointerEventData& data)
{
    if (!routeToParent) {
        ScrollRect::OnEndDrag(data);
    } else if (Engine::ScrollRect* outer = parentScrollRect.Get()) {
        outer->OnEndDrag(data);
    }
    // Cleared last, because the dispatch above still reads it.
    routeToParent = false;
}

} // namespace Qor::UI::Canvas
