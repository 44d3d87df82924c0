#pragma once

#include "visualsm/conditions/animator/state_machine_behaviour_wrapper.h"

namespace Qor::Animation::Animator::StateMachineBehaviours::Audio {

// The base of the state behaviours that play sounds.
class AbstractAudioBehaviour : public StateMachineBehaviourWrapper {
    RTTR_ENABLE(StateMachineBehaviourWrapper)
};

} // namespace Qor::Animation::Animator::StateMachineBehaviours::Audio
