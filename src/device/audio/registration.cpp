/*
 * Describes the audio types to the reflection system, so that their values can be reached by name.
 * The enums come first, then the data of entries, sounds and categories, then the manager and the
 * two components. Each string is independent of the C++ identifier beside it: renaming a member
 * stops this code from compiling until the pointer is adapted, while changing a string compiles
 * and silently changes the registered name. The sound and the source component register the same
 * names for the engine source settings, from rolloffMode to outputAudioMixerGroup, so a new
 * setting usually needs an entry in both.
 */
#include "device/audio/audio_manager.h"
#include "device/audio/audio_object.h"
#include "device/audio/audio_object_category.h"
#include "device/audio/audio_object_component.h"
#include "device/audio/audio_object_source.h"
#include "engine/reflection/registration.h"
#include "foundation/attributes/editor_attributes.h"
#include "foundation/verifier/verify_attributes.h"

// Two kinds of member need care here. The manager's categories are a property, so reads and writes
// go through AuthoredCategories and SetAuthoredCategories instead of touching a field.
// OnReturnedToPool is registered on both components as a method, which lets the hook be found by
// name without knowing the class. AudioObjectComponent registers nothing else, because its members
// are the state of a running playback, and currentAudio and wasPlaying of AudioObjectSource are
// left out likewise. The attributes on clip and audioClips travel with the field's registration
// and don't change its value. A member added to a class stays unknown to reflection until it is
// listed here.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::Audio;
    Enum<PickType>("Qor.Audio.PickType", {{"Disabled", PickType::Disabled},
                                          {"Sequence", PickType::Sequence},
                                          {"Random", PickType::Random},
                                          {"RandomNotTwice", PickType::RandomNotTwice},
                                          {"LoopStartingWithFirst", PickType::LoopStartingWithFirst}});
    Enum<LoopType>("Qor.Audio.LoopType", {{"None", LoopType::None},
                                          {"Clip", LoopType::Clip},
                                          {"Sequence", LoopType::Sequence},
                                          {"SequenceLoopLast", LoopType::SequenceLoopLast},
                                          {"SequenceRandomOrder", LoopType::SequenceRandomOrder},
                                          {"SequenceOnce", LoopType::SequenceOnce}});
    Enum<CategoryType>("Qor.Audio.CategoryType",
                       {{"Sfx", CategoryType::Sfx}, {"Music", CategoryType::Music}, {"Custom", CategoryType::Custom}});

    Class<AudioObjectClip>("Qor.Audio.AudioObjectClip")
        .Field("name", &AudioObjectClip::name)
        .Field("clip", &AudioObjectClip::clip, Qor::Attributes::AudioClipControlAttribute{})
        .Field("volume", &AudioObjectClip::volume)
        .Field("randomVolume", &AudioObjectClip::randomVolume)
        .Field("delay", &AudioObjectClip::delay)
        .Field("randomDelay", &AudioObjectClip::randomDelay)
        .Field("pan", &AudioObjectClip::pan)
        .Field("probability", &AudioObjectClip::probability)
        .Field("pitch", &AudioObjectClip::pitch)
        .Field("randomPitch", &AudioObjectClip::randomPitch)
        .Field("fadeIn", &AudioObjectClip::fadeIn)
        .Field("fadeOut", &AudioObjectClip::fadeOut);

    Class<AudioObject>("Qor.Audio.AudioObject")
        .Field("volume", &AudioObject::volume)
        .Field("delay", &AudioObject::delay)
        .Field("playbackInterval", &AudioObject::playbackInterval)
        .Field("maxSimultaneousPlaybacks", &AudioObject::maxSimultaneousPlaybacks)
        .Field("stopOnSceneLoad", &AudioObject::stopOnSceneLoad)
        .Field("pickClipType", &AudioObject::pickClipType)
        .Field("loopType", &AudioObject::loopType)
        .Field("randomStartSample", &AudioObject::randomStartSample)
        .Field("audioClips", &AudioObject::audioClips, Qor::AssetVerifier::Attributes::VerifyNotEmptyAttribute{})
        .Field("categoryType", &AudioObject::categoryType)
        .Field("category", &AudioObject::category)
        .Field("rolloffMode", &AudioObject::rolloffMode)
        .Field("minDistance", &AudioObject::minDistance)
        .Field("maxDistance", &AudioObject::maxDistance)
        .Field("velocityUpdateMode", &AudioObject::velocityUpdateMode)
        .Field("dopplerLevel", &AudioObject::dopplerLevel)
        .Field("bypassReverbZones", &AudioObject::bypassReverbZones)
        .Field("bypassEffects", &AudioObject::bypassEffects)
        .Field("bypassListenerEffects", &AudioObject::bypassListenerEffects)
        .Field("ignoreListenerPause", &AudioObject::ignoreListenerPause)
        .Field("ignoreListenerVolume", &AudioObject::ignoreListenerVolume)
        .Field("priority", &AudioObject::priority)
        .Field("rolloffCustomCurve", &AudioObject::rolloffCustomCurve)
        .Field("panLevelCustomCurve", &AudioObject::panLevelCustomCurve)
        .Field("spreadCustomCurve", &AudioObject::spreadCustomCurve)
        .Field("reverbZoneMixCustomCurve", &AudioObject::reverbZoneMixCustomCurve)
        .Field("outputAudioMixerGroup", &AudioObject::outputAudioMixerGroup);

    Class<AudioObjectCategory>("Qor.Audio.AudioObjectCategory")
        .Field("name", &AudioObjectCategory::name)
        .Field("volume", &AudioObjectCategory::volume)
        .Field("duckingVolume", &AudioObjectCategory::duckingVolume)
        .Field("audioObjects", &AudioObjectCategory::audioObjects);

    Class<AudioManager>("Qor.Audio.AudioManager")
        .Field("volume", &AudioManager::volume)
        .Field("debug", &AudioManager::debug)
        .Property("categories", &AudioManager::AuthoredCategories, &AudioManager::SetAuthoredCategories)
        .Field("defaultPrefab", &AudioManager::defaultPrefab);

    Class<AudioObjectComponent>("Qor.Audio.AudioObjectComponent")
        .Method("OnReturnedToPool", &AudioObjectComponent::OnReturnedToPool);

    Class<AudioObjectSource>("Qor.Audio.AudioObjectSource")
        .Field("audioObject", &AudioObjectSource::audioObject)
        .Field("playOnAwake", &AudioObjectSource::playOnAwake)
        .Field("threeD", &AudioObjectSource::threeD)
        .Field("useCustomAttributes", &AudioObjectSource::useCustomAttributes)
        .Field("volume", &AudioObjectSource::volume)
        .Field("rolloffMode", &AudioObjectSource::rolloffMode)
        .Field("minDistance", &AudioObjectSource::minDistance)
        .Field("maxDistance", &AudioObjectSource::maxDistance)
        .Field("velocityUpdateMode", &AudioObjectSource::velocityUpdateMode)
        .Field("dopplerLevel", &AudioObjectSource::dopplerLevel)
        .Field("bypassReverbZones", &AudioObjectSource::bypassReverbZones)
        .Field("bypassEffects", &AudioObjectSource::bypassEffects)
        .Field("bypassListenerEffects", &AudioObjectSource::bypassListenerEffects)
        .Field("ignoreListenerPause", &AudioObjectSource::ignoreListenerPause)
        .Field("ignoreListenerVolume", &AudioObjectSource::ignoreListenerVolume)
        .Field("priority", &AudioObjectSource::priority)
        .Field("rolloffCustomCurve", &AudioObjectSource::rolloffCustomCurve)
        .Field("panLevelCustomCurve", &AudioObjectSource::panLevelCustomCurve)
        .Field("spreadCustomCurve", &AudioObjectSource::spreadCustomCurve)
        .Field("reverbZoneMixCustomCurve", &AudioObjectSource::reverbZoneMixCustomCurve)
        .Field("outputAudioMixerGroup", &AudioObjectSource::outputAudioMixerGroup)
        .Method("OnReturnedToPool", &AudioObjectSource::OnReturnedToPool);
}
