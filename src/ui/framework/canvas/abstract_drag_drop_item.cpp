/*
 * Begins a drag by lifting the item under the drag root and leaves all movement to OnDragInternal.
 * The Fire methods raise the events on whatever item EventOwner returns, and Interactable decides
 * whether a drag may begin.
 */
#include "ui/framework/canvas/abstract_drag_drop_item.h"

#include "engine/core/scene_object.h"
#include "ui/framework/canvas/drag_drop_root.h"

namespace Qor::UI::Canvas {

bool AbstractDragDropItem::Interactable()
{
    // A group once found is kept while it lives, even if the item moves under another parent;
    // while none is found, each call searches again.
    if (!cachedCanvasGroup)
        cachedCanvasGroup = cachedSceneObject()->GetComponentInParent<Engine::CanvasGroup>(true);
    const Engine::CanvasGroup* group = cachedCanvasGroup.Get();
    return !group || group->interactable();
}

// Events are heard on the item that took the pointer, which is the original of a copy.
void AbstractDragDropItem::FireOnBeginDragging(AbstractDragDropItem* item, Engine::PointerEventData* eventData)
{
    static_cast<AbstractDragDropItem&>(EventOwner()).OnBeginDragging.Invoke(item, eventData);
}

void AbstractDragDropItem::FireOnDragging(AbstractDragDropItem* item, Engine::PointerEventData* eventData)
{
    static_cast<AbstractDragDropItem&>(EventOwner()).OnDragging.Invoke(item, eventData);
}

void AbstractDragDropItem::FireOnEndDrag(AbstractDragDropItem* item, Engine::PointerEventData* eventData)
{
    static_cast<AbstractDragDropItem&>(EventOwner()).OnEndDragging.Invoke(item, eventData);
}

bool AbstractDragDropItem::OnDragStartInternal(Engine::PointerEventData& eventData)
{
    isDragging = true;
    // Noted before SetParent, after which the transform would give the drag root instead.
    parent = cachedTransform()->parent();
    if (DragDropRoot* root = DragDropRoot::Instance())
        cachedSceneObject()->SetParent(root->sceneObject(), false);
    // Must follow the reparenting, since the order counts among the siblings of the current
    // parent.
    cachedSceneObject()->SetAsLastSibling();
    JoinDragged();
    RaiseFor(Phase::Begin, &eventData);
    // The first step runs at once with the same event data, after listeners have heard of the
    // beginning.
    DragStep(eventData);
    return true;
}

void AbstractDragDropItem::DragStep(Engine::PointerEventData& eventData) { OnDragInternal(eventData); }

} // namespace Qor::UI::Canvas
