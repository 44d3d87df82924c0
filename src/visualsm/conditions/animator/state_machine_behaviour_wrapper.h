#pragma once

#include "engine/animation/state_machine_behaviour.h"

namespace Qor::Animation::Animator::StateMachineBehaviours {

// The base of the framework's state behaviours: the animation system's behaviour, whose
// callbacks each behaviour here runs after its own work.
class StateMachineBehaviourWrapper : public Engine::StateMachineBehaviour {
    RTTR_ENABLE(Engine::StateMachineBehaviour)
};

} // namespace Qor::Animation::Animator::StateMachineBehaviours
