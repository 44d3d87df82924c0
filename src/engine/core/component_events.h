#pragma once

#include "engine/core/component.h"

#include <functional>
#include <utility>

namespace Engine {

class SceneObject;

// Runs `call` on every enabled component of the object (enabled, woken, on an object active
// in the hierarchy, not being destroyed), in the object's component order, over a snapshot:
// components added by a call wait for the next event, and one destroyed by a call is
// skipped. A call that throws is logged with its component and the next component runs.
void ForEachEnabledComponent(SceneObject& object, const std::function<void(Component&)>& call);

// Delivers one event hook to the object's enabled components, as above:
//   DeliverHook(*object, &Component::OnTriggerEnter, otherCollider);
//   DeliverHook(*object, &Component::OnAnimatorIK, layer);
template <class... Params, class... Args>
void DeliverHook(SceneObject& object, void (Component::*hook)(Params...), Args&&... args)
{
    ForEachEnabledComponent(object, [&](Component& component) { (component.*hook)(args...); });
}

// Delivers a notice to every woken, live component of the subtree (the object first, then
// depth first), disabled components and inactive objects included, over a snapshot taken
// first: components added by a call are left out, destroyed ones skipped. A call that throws
// is logged with its component and the next one runs.
void NotifySubtree(SceneObject& root, void (Component::*hook)());

} // namespace Engine
