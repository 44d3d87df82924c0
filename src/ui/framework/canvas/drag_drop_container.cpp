#include "ui/framework/canvas/drag_drop_container.h"

#include "engine/core/scene_object.h"
#include "ui/framework/canvas/drag_drop_item_base.h"

namespace Qor::UI::Canvas {

void DragDropContainer::OnDrop(Engine::PointerEventData& eventData)
{
    // The object that took the drag may drag a copy of itself: the copy is what is dropped.
    // Only an item still being dragged is taken.
    Engine::SceneObject* dragged = DragDropItemCommon::DraggedObjectOf(eventData.pointerDrag.Get());
    if (dragged && IsAcceptingDrop(dragged))
        AcceptDrop(dragged);
}

bool DragDropContainer::IsAcceptingDrop(Engine::SceneObject*) { return true; }

void DragDropContainer::AcceptDrop(Engine::SceneObject* dragged) { dragged->SetParent(cachedSceneObject(), true); }

} // namespace Qor::UI::Canvas
