/*
 * Both functions deliver in two steps: they collect handles first, then resolve each handle just
 * before its call. Hooks may add or destroy components, so calling out while walking the live
 * component lists could invalidate the walk.
 */
#include "engine/core/component_events.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

#include <vector>

namespace Engine {

void ForEachEnabledComponent(SceneObject& object, const std::function<void(Component&)>& call)
{
    std::vector<Handle<Component>> snapshot;
    for (Component* component : object.components())
        snapshot.emplace_back(component);
    for (const Handle<Component>& handle : snapshot) {
        Component* component = handle.Get();
        // Tested at call time, not while collecting, so a component that an earlier call in this
        // loop disabled is passed over too.
        if (!component || !component->isActiveAndEnabled() || component->IsDestroyRequested())
            continue;
        RunLogged([&] { call(*component); }, component);
    }
}

void NotifySubtree(SceneObject& root, void (Component::*hook)())
{
    std::vector<Handle<Component>> snapshot;
    root.VisitDepthFirst(true, [&](const SceneObject& object) {
        for (Component* component : object.components())
            if (component->hasAwoken())
                snapshot.emplace_back(component);
        return true;
    });
    for (const Handle<Component>& handle : snapshot) {
        Component* component = handle.Get();
        if (!component || component->IsDestroyRequested())
            continue;
        RunLogged([&] { (component->*hook)(); }, component);
    }
}

} // namespace Engine
