#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/pointer_event_data.h"

#include <vector>

namespace Engine {

// The canvas UI's event handlers: a component takes an event kind by implementing its
// interface. Only enabled components of active objects take events.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
// Selection events carry the pointer data of the press that changed the selection, or none
// when code changed it.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(PointerEventData* eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(PointerEventData* eventData) = 0;
};

// Finding and calling the handlers of one kind.
namespace EventHandlers {

// The enabled handlers of the kind on the object, in component order; none on an inactive
// object.
template <class Handler>
std::vector<Handle<Component>> On(const SceneObject* object)
{
    std::vector<Handle<Component>> found;
    if (!object || !object->activeInHierarchy())
        return found;
    for (Component* component : object->components())
        if (dynamic_cast<Handler*>(component) && component->isActiveAndEnabled() && !component->IsDestroyRequested())
            found.emplace_back(component);
    return found;
}

template <class Handler>
bool Has(const SceneObject* object)
{
    return !On<Handler>(object).empty();
}

// The object itself or its nearest ancestor with a handler of the kind, or null.
template <class Handler>
SceneObject* Find(SceneObject* object)
{
    for (SceneObject* o = object; o; o = o->parent())
        if (Has<Handler>(o))
            return o;
    return nullptr;
}

// Calls every handler of the kind on the object; true when there was one. A handler that an
// earlier one destroyed or disabled is skipped.
template <class Handler, class Call>
bool Execute(const SceneObject* object, Call&& call)
{
    const std::vector<Handle<Component>> handlers = On<Handler>(object);
    for (const Handle<Component>& handle : handlers)
        if (Component* component = handle.Get(); component && component->isActiveAndEnabled())
            call(*dynamic_cast<Handler*>(component));
    return !handlers.empty();
}

// Executes on the nearest object up the hierarchy that has the kind; that object, or null.
template <class Handler, class Call>
SceneObject* ExecuteHierarchy(SceneObject* object, Call&& call)
{
    SceneObject* target = Find<Handler>(object);
    if (target)
        Execute<Handler>(target, call);
    return target;
}

} // namespace EventHandlers

} // namespace Engine
