#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

#include <rttr/type.h>

#include <vector>

namespace Qor::Extensions {

// Lookups from a component. A scene object's own components include disabled ones and
// those of an inactive object, so on the component's own object includeInactive finds
// what the plain lookup finds; it is kept for the callers that pass it.
class ComponentExtension {
public:
    ComponentExtension() = delete;

    static Engine::Component* GetComponent(const Engine::Component* component, const rttr::type& type,
                                           bool /*includeInactive*/)
    {
        return component->sceneObject()->GetComponent(type);
    }
    template <class T>
    static T* GetComponent(const Engine::Component* component, bool /*includeInactive*/)
    {
        return component->sceneObject()->GetComponent<T>();
    }

    // The components of the type on the component's own object, in their order.
    static std::vector<Engine::Component*> GetComponents(const Engine::Component* component, const rttr::type& type,
                                                         bool includeInactive);
    template <class T>
    static std::vector<T*> GetComponents(const Engine::Component* component, bool /*includeInactive*/)
    {
        return component->sceneObject()->GetComponents<T>();
    }

    // Depth first over the object and its descendants, the object first; inactive objects
    // only with includeInactive.
    template <class T>
    static T* GetComponentInChildren(const Engine::Component* component, bool includeInactive)
    {
        return component->sceneObject()->GetComponentInChildren<T>(includeInactive);
    }
};

} // namespace Qor::Extensions
