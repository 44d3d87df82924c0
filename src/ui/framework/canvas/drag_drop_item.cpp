/*
 * Moves a canvas object with the pointer by reparenting it for the length of the drag. The start
 * takes its graphic out of raycasts, remembers the parent, lifts the object to the drag root or
 * canvas and runs the first step; later steps project the pointer onto the current plane. The end
 * restores the remembered parent unless a container accepts the item, then turns raycasts back on.
 */
#include "ui/framework/canvas/drag_drop_item.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui/framework/canvas/drag_drop_container.h"
#include "ui/framework/canvas/drag_drop_root.h"

namespace Qor::UI::Canvas {

void DragDropItem::Awake()
{
    DragDropItemCommon::Awake();
    graphic = cachedSceneObject()->GetComponent<Engine::Graphic>();
}

bool DragDropItem::OnDragStartInternal(Engine::PointerEventData& eventData)
{
    // Looked up before anything is changed, so that a refusal leaves the item as it was.
    Engine::Canvas* canvas = cachedSceneObject()->GetComponentInParent<Engine::Canvas>();
    if (!canvas) {
        Engine::Log::Warning("DragDropItem is on no canvas and cannot be dragged", this);
        return false;
    }
    if (Engine::Graphic* own = graphic.Get())
        own->raycastTarget = false;
    isDragging = true;
    // Read before SetParent below replaces it; the end of the drag needs it for the way back.
    parent = cachedTransform()->parent();

    DragDropRoot* root = DragDropRoot::Instance();
    Engine::SceneObject* top = root ? root->sceneObject() : canvas->sceneObject();
    cachedSceneObject()->SetParent(top, false);
    cachedSceneObject()->SetAsLastSibling();
    draggingPlane = dragOnSurfaces ? cachedRectTransform() : dynamic_cast<Engine::RectTransform*>(canvas->transform());

    // Joined before the begin event is raised, so that listeners already find IsAnyDrag true.
    JoinDragged();
    RaiseFor(Phase::Begin, &eventData);
    DragStep(eventData);
    return true;
}

void DragDropItem::DragStep(Engine::PointerEventData& eventData)
{
    // Checked even on the first step, because a begin listener may already have ended the drag,
    // for example with SetIsDraggable(false).
    if (!isDraggable || !isDragging)
        return;
    // An object under the pointer without a rect transform leaves the previous plane in use.
    if (dragOnSurfaces)
        if (Engine::SceneObject* over = eventData.pointerEnter.Get())
            if (auto* surface = dynamic_cast<Engine::RectTransform*>(over->transform()))
                draggingPlane = surface;
    if (const Engine::RectTransform* plane = draggingPlane.Get()) {
        Engine::Vector3 point;
        if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*plane, eventData.position,
                                                                            eventData.pressEventCamera(), point)) {
            cachedTransform()->SetPosition(point);
            cachedTransform()->SetRotation(plane->rotation());
        }
    }
    RaiseFor(Phase::Drag, &eventData);
    OnDragInternal(eventData);
}

void DragDropItem::OnStopDragInternal(Engine::PointerEventData* eventData)
{
    // The container that takes the drop is the nearest one at or above the object under the
    // pointer, as the drop is delivered; one that refuses the item leaves it to go back too.
    DragDropContainer* container = nullptr;
    if (eventData)
        if (Engine::SceneObject* over = eventData->pointerCurrentRaycast.sceneObject.Get())
            container = over->GetComponentInParent<DragDropContainer>();
    // The container is only asked here; the reparenting of an accepted item is left to its
    // AcceptDrop.
    const bool taken = container && container->IsAcceptingDrop(cachedSceneObject());
    Engine::Transform* oldParent = parent.Get();
    if (!taken)
        cachedSceneObject()->SetParent(oldParent ? oldParent->sceneObject() : nullptr);
    // Marked whether or not the item was taken, since the old group has either lost a child or got
    // one back.
    if (oldParent)
        if (auto* group = oldParent->sceneObject()->GetComponentInParent<Engine::LayoutGroup>())
            Engine::LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<Engine::RectTransform*>(group->transform()));
    if (Engine::Graphic* own = graphic.Get())
        own->raycastTarget = true;
}

} // namespace Qor::UI::Canvas
