#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/singletons/cached_component.h"

#include <algorithm>
#include <vector>

namespace Qor::UI::Canvas {

// What the canvas drag-and-drop items share: a drag begins on the canvas UI's begin-drag
// event, unless the item is not draggable or an item of its class is already dragged; with
// `clone` a copy made beside the item is dragged in its place and destroyed at the end.
// The events reach the item that took the pointer (the original), with the dragged one.
//
// An item disabled while dragged ends its drag as a switch of IsDraggable to false does;
// one destroyed while dragged leaves its class's list, so that later drags can begin.
class DragDropItemCommon : public Qor::CachedComponent,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    bool clone = false; // drag a copy and leave the item itself in place

    bool IsDragging() const { return isDragging; }
    bool IsDraggable() const { return isDraggable; }
    // False while dragged ends the drag at once, as an end without pointer data.
    void SetIsDraggable(bool value);

    // The object that a drag in progress of an item on `object` moves: the copy when the
    // item clones, else the object itself. Null when no item there is being dragged, such
    // as after its drag was ended by code, or for other draggable things.
    static Engine::SceneObject* DraggedObjectOf(Engine::SceneObject* object);

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    void OnDisable() override;
    void OnDestroy() override;

    bool isDraggable = true;

protected:
    enum class Phase { Begin, Drag, End };

    // Whether this item may begin a drag at all.
    virtual bool CanBeginDrag() { return true; }
    // Takes the item into the drag and runs its first step; false when it cannot be dragged.
    virtual bool OnDragStartInternal(Engine::PointerEventData& eventData) = 0;
    // One drag step of the dragged item.
    virtual void DragStep(Engine::PointerEventData& eventData) = 0;
    // Called at every drag step; the item itself does nothing here.
    virtual void OnDragInternal(Engine::PointerEventData& /*eventData*/) {}
    // Where the item goes when its drag ends; the data is null for an end by code.
    virtual void OnStopDragInternal(Engine::PointerEventData* /*eventData*/) {}

    // The class's list of dragged items.
    virtual bool AnyOfClassDragged() const = 0;
    virtual void JoinDragged() = 0;
    virtual void LeaveDragged() = 0;
    // Raises the phase's event of this item (the one whose events are heard) for `item`.
    virtual void Raise(Phase phase, DragDropItemCommon& item, Engine::PointerEventData* eventData) = 0;

    // The item whose events are heard: the original of a copy, else this one.
    DragDropItemCommon& EventOwner();
    // Raises the phase's event of the event owner for this item.
    void RaiseFor(Phase phase, Engine::PointerEventData* eventData) { EventOwner().Raise(phase, *this, eventData); }

    bool isDragging = false;
    // The parent when the drag began.
    Engine::Handle<Engine::Transform> parent;

private:
    // The dragged item of a drag this item began, or null.
    DragDropItemCommon* ActiveDrag() const;
    // Ends the drag this item began.
    void FinishDrag(Engine::PointerEventData* eventData);
    // Ends, without pointer data, the drag this item takes part in, as original or copy.
    void EndDragNow();

    // On the original: the item its drag moves (itself or the copy).
    Engine::Handle<DragDropItemCommon> dragged;
    // On a copy: the original.
    Engine::Handle<DragDropItemCommon> origin;
};

// The typed events and the per-class list of dragged items.
template <class Self>
class DragDropItemBase : public DragDropItemCommon {
public:
    using DragEvent = Engine::Callback<void(Self*, Engine::PointerEventData*)>;

    // Raised with the dragged item (the copy when cloning) and the pointer data, which is
    // null for a drag ended by code.
    DragEvent OnBeginDragging;
    DragEvent OnEndDragging;
    DragEvent OnDragging;

    // True while an item of this class is dragged.
    static bool IsAnyDrag()
    {
        std::erase_if(draggedItems, [](const Engine::Handle<Self>& item) { return !item; });
        return !draggedItems.empty();
    }

protected:
    static inline std::vector<Engine::Handle<Self>> draggedItems;

    bool AnyOfClassDragged() const override { return IsAnyDrag(); }
    void JoinDragged() override
    {
        LeaveDragged();
        draggedItems.emplace_back(static_cast<Self*>(this));
    }
    void LeaveDragged() override
    {
        const Self* self = static_cast<const Self*>(this);
        std::erase_if(draggedItems, [self](const Engine::Handle<Self>& item) { return !item || item.Get() == self; });
    }
    void Raise(Phase phase, DragDropItemCommon& item, Engine::PointerEventData* eventData) override
    {
        DragEvent& event = phase == Phase::Begin ? OnBeginDragging : phase == Phase::Drag ? OnDragging : OnEndDragging;
        event.Invoke(static_cast<Self*>(&item), eventData);
    }
};

} // namespace Qor::UI::Canvas
