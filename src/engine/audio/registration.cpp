/*
 * Describes the audio types to the reflection system, so that code elsewhere can find a type such
 * as "Engine.AudioSource" by its string and read or set its fields by name. RTTR runs the block
 * during static initialization, before main, so nothing has to call it. Other static initializers
 * cannot count on these types being registered yet, because the order between source files is not
 * fixed.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/reflection/registration.h"

// The strings are the names that reflection users see, and the compiler checks just the member
// pointers beside them: renaming a member breaks the build here, while changing a string silently
// changes the name data must use. Fields are listed by hand, so a new setting stays unknown to
// reflection until it gets a line. AudioSource's private play state, such as position, pause and
// delay, is not listed, and neither are its custom curves. RTTR allows this block once per source
// file.
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Class<AudioClip>("Engine.AudioClip")
        .Field("length", &AudioClip::length)
        .Field("frequency", &AudioClip::frequency)
        .Field("channels", &AudioClip::channels)
        .Field("file", &AudioClip::file);
    Class<AudioMixerGroup>("Engine.AudioMixerGroup").Field("volume", &AudioMixerGroup::volume);
    Enum<AudioRolloffMode>("Engine.AudioRolloffMode", {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                                       {"Linear", AudioRolloffMode::Linear},
                                                       {"Custom", AudioRolloffMode::Custom}});
    Enum<AudioVelocityUpdateMode>("Engine.AudioVelocityUpdateMode", {{"Auto", AudioVelocityUpdateMode::Auto},
                                                                     {"Fixed", AudioVelocityUpdateMode::Fixed},
                                                                     {"Dynamic", AudioVelocityUpdateMode::Dynamic}});
    Enum<AudioSourceCurveType>("Engine.AudioSourceCurveType",
                               {{"CustomRolloff", AudioSourceCurveType::CustomRolloff},
                                {"SpatialBlend", AudioSourceCurveType::SpatialBlend},
                                {"ReverbZoneMix", AudioSourceCurveType::ReverbZoneMix},
                                {"Spread", AudioSourceCurveType::Spread}});
    Class<AudioSource>("Engine.AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("priority", &AudioSource::priority)
        .Field("bypassEffects", &AudioSource::bypassEffects)
        .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
        .Field("bypassReverbZones", &AudioSource::bypassReverbZones)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("spread", &AudioSource::spread)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("reverbZoneMix", &AudioSource::reverbZoneMix)
        .Field("velocityUpdateMode", &AudioSource::velocityUpdateMode)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
}
