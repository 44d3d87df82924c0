#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/vector3_parameter.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

#include <vector>

// Playing, pausing, stopping and configuring the engine's audio source of a scene object,
// straight on the component.
namespace StateMachine::Action {

// An action on the audio source of the scene object held in its own object parameter.
// Its entry looks the source up anew and switches the action off with a warning when the
// object or its source is missing, or when the inputs that CheckInputs tests are; the run
// patterns above it then do nothing.
class AudioSourceAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<Engine::AudioSource> audio; // the source found at entry

    void OnEnter() override;

protected:
    // The source kept at entry; null once it is gone.
    Engine::AudioSource* Source() const { return audio.Get(); }
    // Tests the further inputs at entry, after the source; switches the action off (with
    // its own message) and answers false when one is missing.
    virtual bool CheckInputs() { return true; }
};

class OnceAudioSourceAction : public OnceOf<AudioSourceAction> {
    RTTR_ENABLE(AudioSourceAction)
};
class OnceUnfinishedAudioSourceAction : public OnceUnfinishedOf<AudioSourceAction> {
    RTTR_ENABLE(AudioSourceAction)
};

// The source's own clip after `delay` seconds. The delayed start belongs to the source, so
// it still happens, and the sound lasts, when the state is left before.
class Play final : public OnceAudioSourceAction {
    RTTR_ENABLE(OnceAudioSourceAction)
public:
    Engine::Handle<FloatParameter> delay;

protected:
    void DoWork() override;
};

// The source's clip = one of `clips` drawn uniformly from the engine's random source, then
// played after `delay` seconds. An empty list has nothing to draw: the action is switched off.
class PlayRandom final : public OnceAudioSourceAction {
    RTTR_ENABLE(OnceAudioSourceAction)
public:
    std::vector<Engine::Handle<Engine::AudioClip>> clips;
    Engine::Handle<FloatParameter> delay;

protected:
    bool CheckInputs() override;
    void DoWork() override;
};

// `clip` once on the source, scaled by `volumeScale`, beside the source's own clip.
class PlayOneShot final : public OnceAudioSourceAction {
    RTTR_ENABLE(OnceAudioSourceAction)
public:
    Engine::Handle<ObjectParameter> clip;
    Engine::Handle<FloatParameter> volumeScale;

protected:
    void DoWork() override;
};

// `clip` at `volume` on a temporary source of the engine, at the position of the object in
// `target` when that field holds a parameter not marked none with a value, else at
// `position`. Needs no object or source of its own.
class PlayClipAtPoint final : public OnceAction {
    RTTR_ENABLE(OnceAction)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<ObjectParameter> clip;
    Engine::Handle<Vector3Parameter> position;
    Engine::Handle<FloatParameter> volume;

protected:
    void DoWork() override;
};

// Pauses the source on entry and stays unfinished.
class Pause final : public OnceUnfinishedAudioSourceAction {
    RTTR_ENABLE(OnceUnfinishedAudioSourceAction)
protected:
    void DoWork() override;
};

class Stop final : public OnceAudioSourceAction {
    RTTR_ENABLE(OnceAudioSourceAction)
protected:
    void DoWork() override;
};

// The source's clip = `clip` (none when it holds no clip).
class SetAudioClip final : public OnceAudioSourceAction {
    RTTR_ENABLE(OnceAudioSourceAction)
public:
    Engine::Handle<ObjectParameter> clip;

protected:
    void DoWork() override;
};

// A setting of the source from a bool input `value`, a bool member of the source.
template <bool Engine::AudioSource::*Setting>
class SetAudioSourceBool : public OnceAudioSourceAction {
public:
    Engine::Handle<BoolParameter> value;

protected:
    void DoWork() override
    {
        if (Engine::AudioSource* source = Source())
            source->*Setting = Read(value);
    }
};

// A setting of the source from a float input `value`, a float member of the source.
template <float Engine::AudioSource::*Setting>
class SetAudioSourceFloat : public OnceAudioSourceAction {
public:
    Engine::Handle<FloatParameter> value;

protected:
    void DoWork() override
    {
        if (Engine::AudioSource* source = Source())
            source->*Setting = Read(value);
    }
};

// The volume; the output keeps it within 0 to 1.
class SetVolume final : public SetAudioSourceFloat<&Engine::AudioSource::volume> {
    RTTR_ENABLE(OnceAudioSourceAction)
};
class SetPitch final : public SetAudioSourceFloat<&Engine::AudioSource::pitch> {
    RTTR_ENABLE(OnceAudioSourceAction)
};
// The spread angle in degrees.
class SetSpread final : public SetAudioSourceFloat<&Engine::AudioSource::spread> {
    RTTR_ENABLE(OnceAudioSourceAction)
};
class SetMinDistance final : public SetAudioSourceFloat<&Engine::AudioSource::minDistance> {
    RTTR_ENABLE(OnceAudioSourceAction)
};
class SetMaxDistance final : public SetAudioSourceFloat<&Engine::AudioSource::maxDistance> {
    RTTR_ENABLE(OnceAudioSourceAction)
};
class SetLoop final : public SetAudioSourceBool<&Engine::AudioSource::loop> {
    RTTR_ENABLE(OnceAudioSourceAction)
};
// Whether the source keeps playing while the listener is paused.
class IgnoreListenerPause final : public SetAudioSourceBool<&Engine::AudioSource::ignoreListenerPause> {
    RTTR_ENABLE(OnceAudioSourceAction)
};
class IgnoreListenerVolume final : public SetAudioSourceBool<&Engine::AudioSource::ignoreListenerVolume> {
    RTTR_ENABLE(OnceAudioSourceAction)
};

// The mute flag = `mute`.
class Mute final : public OnceAudioSourceAction {
    RTTR_ENABLE(OnceAudioSourceAction)
public:
    Engine::Handle<BoolParameter> mute;

protected:
    void DoWork() override;
};

class SetDopplerLevel final : public OnceAudioSourceAction {
    RTTR_ENABLE(OnceAudioSourceAction)
public:
    Engine::Handle<FloatParameter> dopplerLevel;

protected:
    void DoWork() override;
};

class SetRolloffMode final : public OnceAudioSourceAction {
    RTTR_ENABLE(OnceAudioSourceAction)
public:
    Engine::AudioRolloffMode mode = Engine::AudioRolloffMode::Logarithmic;

protected:
    void DoWork() override;
};

// The three bypass flags: effects, listener effects, reverb zones, in that order.
class SetBypass final : public OnceAudioSourceAction {
    RTTR_ENABLE(OnceAudioSourceAction)
public:
    Engine::Handle<BoolParameter> bypassEffects;
    Engine::Handle<BoolParameter> bypassListenerEffects;
    Engine::Handle<BoolParameter> bypassReverbZones;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
