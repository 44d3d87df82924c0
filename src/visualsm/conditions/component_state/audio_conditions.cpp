/*
 * Tests whether a sound player is paused or playing. The player is resolved afresh at each check,
 * with no cache and no work on state entry. The component's full header is needed here, since the
 * cast cannot work on the forward declaration.
 */
#include "visualsm/conditions/component_state/audio_conditions.h"

#include "device/audio/audio_object_component.h"

namespace Qor::StateMachine::Conditions::Audio {

// The reference is passed in because each derived condition declares its own audio field. The
// leading :: is needed as a bare Audio here means the conditions namespace.
const ::Qor::Audio::AudioObjectComponent* AbstractAudioCondition::PlayerOf(const Parameters::ObjectParameter& audio)
{
    // Gives null both for an empty reference and for an object of another kind.
    return dynamic_cast<const ::Qor::Audio::AudioObjectComponent*>(audio.Value());
}

bool IsPaused::Validate()
{
    const auto* player = PlayerOf(audio);
    // There is no expected-value flag here, so the condition cannot ask for a player that is not
    // paused.
    return player && player->IsPaused();
}

bool IsPlaying::Validate()
{
    const auto* player = PlayerOf(audio);
    return player && player->IsPlaying();
}

} // namespace Qor::StateMachine::Conditions::Audio
