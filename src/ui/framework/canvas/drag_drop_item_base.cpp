/*
 * Runs the life of a drag, with its state on the item that took the pointer: the dragged handle
 * names what moves, the item itself or a copy, and a copy's origin points back. OnBeginDrag sets
 * this up and OnDrag forwards the steps. A pointer end, a switch to not draggable and a disable
 * finish through FinishDrag, while destruction only unlinks the item and removes its copy, without
 * a stop call or an end event.
 */
#include "ui/framework/canvas/drag_drop_item_base.h"

#include "engine/core/scene_object.h"
#include "foundation/extensions/scene_object_extension.h"

namespace Qor::UI::Canvas {

namespace {

// The component of `copy` that stands where `item` stands on its own object.
DragDropItemCommon* Counterpart(const DragDropItemCommon& item, const Engine::SceneObject& copy)
{
    // Matching by index relies on the copy listing its components in the same order. A search by
    // type alone could find the wrong item on an object that carries several.
    const std::vector<Engine::Component*> originals = item.sceneObject()->components();
    const std::vector<Engine::Component*> copies = copy.components();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i)
        if (originals[i] == &item)
            return dynamic_cast<DragDropItemCommon*>(copies[i]);
    return nullptr;
}

} // namespace

void DragDropItemCommon::SetIsDraggable(bool value)
{
    if (!value)
        EndDragNow();
    isDraggable = value;
}

Engine::SceneObject* DragDropItemCommon::DraggedObjectOf(Engine::SceneObject* object)
{
    if (!object)
        return nullptr;
    for (auto* item : object->GetComponents<DragDropItemCommon>())
        if (DragDropItemCommon* moved = item->ActiveDrag())
            return moved->sceneObject();
    return nullptr;
}

DragDropItemCommon& DragDropItemCommon::EventOwner()
{
    DragDropItemCommon* original = origin.Get();
    return original ? *original : *this;
}

DragDropItemCommon* DragDropItemCommon::ActiveDrag() const
{
    DragDropItemCommon* item = dragged.Get();
    // The handle alone is not enough: a copy being destroyed clears its own isDragging but leaves
    // the original's handle set.
    return item && item->isDragging ? item : nullptr;
}

void DragDropItemCommon::OnBeginDrag(Engine::PointerEventData& eventData)
{
    if (!isDraggable || AnyOfClassDragged() || !CanBeginDrag())
        return;
    DragDropItemCommon* item = this;
    if (clone) {
        Engine::Transform* own = cachedTransform();
        Engine::SceneObject* copy = Engine::Instantiate(cachedSceneObject(), own->position(), own->rotation(),
                                                        cachedSceneObject()->parent());
        item = copy ? Counterpart(*this, *copy) : nullptr;
        if (!item) {
            if (copy)
                Engine::Object::Destroy(copy);
            return;
        }
        // Set before the start, so that the begin event raised in there reaches the original's
        // listeners.
        item->origin = this;
    }
    // Also set before the start, so that a begin listener that ends the drag finds it through
    // ActiveDrag.
    dragged = item;
    if (!item->OnDragStartInternal(eventData)) {
        dragged.Reset();
        // A copy that cannot be dragged would be left lying beside the item.
        if (item != this)
            Qor::Extensions::SceneObjectExtension::Destroy(item->sceneObject());
    }
}

void DragDropItemCommon::OnDrag(Engine::PointerEventData& eventData)
{
    if (DragDropItemCommon* item = ActiveDrag(); item && item->isDraggable)
        item->DragStep(eventData);
}

void DragDropItemCommon::OnEndDrag(Engine::PointerEventData& eventData)
{
    if (DragDropItemCommon* item = ActiveDrag(); item && item->isDraggable)
        FinishDrag(&eventData);
}

void DragDropItemCommon::FinishDrag(Engine::PointerEventData* eventData)
{
    DragDropItemCommon* item = ActiveDrag();
    // Reset before the hooks and the event run, so that a listener that ends the drag again finds
    // no active item and returns early.
    dragged.Reset();
    if (!item)
        return;
    item->isDragging = false;
    item->LeaveDragged();
    item->OnStopDragInternal(eventData);
    // Raised before a copy is destroyed, because the listeners receive that copy.
    Raise(Phase::End, *item, eventData);
    if (item != this)
        Qor::Extensions::SceneObjectExtension::Destroy(item->sceneObject());
}

void DragDropItemCommon::EndDragNow()
{
    DragDropItemCommon* original = origin.Get();
    // The original is used only while its handle still names this item; otherwise this item
    // finishes whatever drag it began itself, if there is one.
    DragDropItemCommon& owner = original && original->dragged.Get() == this ? *original : *this;
    owner.FinishDrag(nullptr);
}

void DragDropItemCommon::OnDisable()
{
    // A destroyed item is handled by OnDestroy; it must not be moved while it goes.
    if (!IsDestroyRequested())
        EndDragNow();
    CachedComponent::OnDisable();
}

void DragDropItemCommon::OnDestroy()
{
    isDragging = false;
    LeaveDragged();
    // The copy of an original that goes has nothing to return to.
    if (DragDropItemCommon* copy = dragged.Get(); copy && copy != this) {
        // Cleared here along with the list entry, so that the class is free for a new drag without
        // waiting for the copy's own OnDestroy.
        copy->isDragging = false;
        copy->LeaveDragged();
        Qor::Extensions::SceneObjectExtension::Destroy(copy->sceneObject());
    }
    dragged.Reset();
    CachedComponent::OnDestroy();
}

} // namespace Qor::UI::Canvas
