#pragma once

#include "visualsm/conditions/animator/state_machine_behaviour_wrapper.h"

namespace Qor::Animation::Animator::StateMachineBehaviours::SceneObject {

// The base of the state behaviours that place scene objects.
class AbstractSceneObjectBehaviour : public StateMachineBehaviourWrapper {
    RTTR_ENABLE(StateMachineBehaviourWrapper)
};

} // namespace Qor::Animation::Animator::StateMachineBehaviours::SceneObject
