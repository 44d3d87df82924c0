/*
 * Registers the audio actions and their fields with the reflection system under fixed text names.
 * The common bases carry sceneObject, which the source actions inherit, and each concrete class
 * adds its own fields. PlayClipAtPoint stands apart: it is no source action and lists all it needs
 * itself.
 */
#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/audio_source_actions.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using namespace StateMachine::Action;

// A setting from the one input `value`.
template <class T>
void Value(std::string_view name)
{
    // For SetVolume, value is declared in the SetAudioSourceFloat template, so &T::value points to
    // a member of that base; MemberOf is given T to name the concrete class instead.
    Class<T>(name).Field("value", MemberOf<T>(&T::value));
}

} // namespace

// The two setting templates are not registered, and RTTR_ENABLE in their subclasses names
// OnceAudioSourceAction as the base. Their value field is therefore not inherited in reflection
// and has to be registered for each setting separately. The audio handle is NonSerialized because
// every entry finds it anew.
RTTR_REGISTRATION
{
    Class<AudioSourceAction>("StateMachine.Action.AudioSourceAction")
        .Field("sceneObject", &AudioSourceAction::sceneObject)
        .Field("audio", &AudioSourceAction::audio, NonSerialized);
    Class<OnceAudioSourceAction>("StateMachine.Action.OnceAudioSourceAction");
    Class<OnceUnfinishedAudioSourceAction>("StateMachine.Action.OnceUnfinishedAudioSourceAction");

    // Playing.
    Class<Play>("StateMachine.Action.Play").Field("delay", &Play::delay);
    Class<PlayRandom>("StateMachine.Action.PlayRandom")
        .Field("clips", &PlayRandom::clips)
        .Field("delay", &PlayRandom::delay);
    Class<PlayOneShot>("StateMachine.Action.PlayOneShot")
        .Field("clip", &PlayOneShot::clip)
        .Field("volumeScale", &PlayOneShot::volumeScale);
    Class<PlayClipAtPoint>("StateMachine.Action.PlayClipAtPoint")
        .Field("target", &PlayClipAtPoint::target)
        .Field("clip", &PlayClipAtPoint::clip)
        .Field("position", &PlayClipAtPoint::position)
        .Field("volume", &PlayClipAtPoint::volume);
    Class<Pause>("StateMachine.Action.Pause");
    Class<Stop>("StateMachine.Action.Stop");

    // Settings of the source.
    Class<SetAudioClip>("StateMachine.Action.SetAudioClip").Field("clip", &SetAudioClip::clip);
    Class<Mute>("StateMachine.Action.Mute").Field("mute", &Mute::mute);
    Value<SetVolume>("StateMachine.Action.SetVolume");
    Value<SetPitch>("StateMachine.Action.SetPitch");
    Value<SetLoop>("StateMachine.Action.SetLoop");
    Value<SetSpread>("StateMachine.Action.SetSpread");
    Value<SetMinDistance>("StateMachine.Action.SetMinDistance");
    Value<SetMaxDistance>("StateMachine.Action.SetMaxDistance");
    Class<SetDopplerLevel>("StateMachine.Action.SetDopplerLevel").Field("dopplerLevel", &SetDopplerLevel::dopplerLevel);
    Class<SetRolloffMode>("StateMachine.Action.SetRolloffMode").Field("mode", &SetRolloffMode::mode);
    Class<SetBypass>("StateMachine.Action.SetBypass")
        .Field("bypassEffects", &SetBypass::bypassEffects)
        .Field("bypassListenerEffects", &SetBypass::bypassListenerEffects)
        .Field("bypassReverbZones", &SetBypass::bypassReverbZones);
    Value<IgnoreListenerPause>("StateMachine.Action.IgnoreListenerPause");
    Value<IgnoreListenerVolume>("StateMachine.Action.IgnoreListenerVolume");
}
