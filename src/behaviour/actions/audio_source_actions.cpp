/*
 * Finds the audio source once at entry and lets the actions work on it afterwards. Each DoWork
 * that uses the source asks for it again through Source() and does nothing when it is gone, since
 * it can be destroyed after entry.
 */
#include "behaviour/actions/audio_source_actions.h"

#include "behaviour/actions/scene_object_action.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "foundation/extensions/list_extension.h"

namespace StateMachine::Action {

namespace {

Engine::AudioClip* ClipIn(const Engine::Handle<ObjectParameter>& field)
{
    // An object that is not a clip gives null, just as a null object does; SetAudioClip then
    // leaves the source with no clip.
    return dynamic_cast<Engine::AudioClip*>(Read(field));
}

} // namespace

void AudioSourceAction::OnEnter()
{
    // This family's advice follows "disabled!" without a blank.
    audio = EntryComponent<Engine::AudioSource>(*this, sceneObject, "", "AudioSource", kAddedInSameState.substr(1));
    // The inputs are tested only once a source is found, so a missing source and an empty clip
    // list give one message, not two. The answer can be dropped because CheckInputs switches the
    // action off itself.
    if (audio)
        CheckInputs();
}

void Play::DoWork()
{
    if (Engine::AudioSource* source = Source())
        source->PlayDelayed(Read(delay));
}

bool PlayRandom::CheckInputs()
{
    if (!clips.empty())
        return true;
    DisableAction(*this, Engine::LogType::Warning,
                  ActionTypeName(*this) + " requires at least one clip in its clips list. Action disabled!");
    return false;
}

void PlayRandom::DoWork()
{
    Engine::AudioSource* source = Source();
    if (!source)
        return;
    // Drawing needs a list with at least one clip, which CheckInputs has made sure of at entry.
    source->clip = Qor::Extensions::ListExtension::RandomElement(clips);
    source->PlayDelayed(Read(delay));
}

void PlayOneShot::DoWork()
{
    if (Engine::AudioSource* source = Source())
        source->PlayOneShot(ClipIn(clip), Read(volumeScale));
}

void PlayClipAtPoint::DoWork()
{
    const Engine::SceneObject* at = TargetIn(target);
    // A target object wins; position is read only without one.
    const Engine::Vector3 where = at ? at->transform()->position() : Read(position);
    Engine::AudioSource::PlayClipAtPoint(ClipIn(clip), where, Read(volume));
}

void Pause::DoWork()
{
    if (Engine::AudioSource* source = Source())
        source->Pause();
}

void Stop::DoWork()
{
    if (Engine::AudioSource* source = Source())
        source->Stop();
}

void SetAudioClip::DoWork()
{
    if (Engine::AudioSource* source = Source())
        source->clip = ClipIn(clip);
}

void Mute::DoWork()
{
    if (Engine::AudioSource* source = Source())
        source->mute = Read(mute);
}

void SetDopplerLevel::DoWork()
{
    if (Engine::AudioSource* source = Source())
        source->dopplerLevel = Read(dopplerLevel);
}

void SetRolloffMode::DoWork()
{
    if (Engine::AudioSource* source = Source())
        source->rolloffMode = mode;
}

void SetBypass::DoWork()
{
    Engine::AudioSource* source = Source();
    if (!source)
        return;
    source->bypassEffects = Read(bypassEffects);
    source->bypassListenerEffects = Read(bypassListenerEffects);
    source->bypassReverbZones = Read(bypassReverbZones);
}

} // namespace StateMachine::Action
