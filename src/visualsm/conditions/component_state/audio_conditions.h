#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"

namespace Qor::Audio {
class AudioObjectComponent;
}

namespace Qor::StateMachine::Conditions::Audio {

// Tests of a sound player, looked up at every check: the object `audio` holds, when it is
// an audio player. Without one nothing holds.
class AbstractAudioCondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)

protected:
    static const ::Qor::Audio::AudioObjectComponent* PlayerOf(const Parameters::ObjectParameter& audio);
};

class IsPaused : public AbstractAudioCondition {
    RTTR_ENABLE(AbstractAudioCondition)
public:
    Parameters::ObjectParameter audio;

    bool Validate() override;
};

class IsPlaying : public AbstractAudioCondition {
    RTTR_ENABLE(AbstractAudioCondition)
public:
    Parameters::ObjectParameter audio;

    bool Validate() override;
};

} // namespace Qor::StateMachine::Conditions::Audio
