#pragma once

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "ui/framework/window/transition/abstract_transition.h"

#include <string>

namespace Qor::UI::Canvas::Transitions {

// The canvas component a transition animates, looked up on the transition's own object
// on first use and kept. A missing one is an authoring error: it is logged, and the
// transition's tween then only times it, so its window still completes.
template <class T>
class CanvasTransitionTarget {
public:
    T* Get(Transition::AbstractTransition& owner, const char* kind, const char* component)
    {
        if (!target && !searched) {
            searched = true;
            target = owner.sceneObject()->GetComponent<T>();
            if (!target)
                Engine::Log::Error(std::string(kind) + ": the object " + owner.sceneObject()->name() + " has no " +
                                       component + "; the transition only waits out its time",
                                   &owner);
        }
        return target.Get();
    }

private:
    Engine::Handle<T> target;
    bool searched = false;
};

} // namespace Qor::UI::Canvas::Transitions
