#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/tween/float_tween.h"

#include <memory>

namespace Qor::Audio {

// Tweens a source's volume, as the fades and the music cross-fade do. The tween stops
// silently when the source goes.
inline std::shared_ptr<Engine::FloatTween> TweenVolume(Engine::AudioSource* source, float to, float duration)
{
    const Engine::Handle<Engine::AudioSource> target(source);
    return Engine::FloatTween::To(
        source, [target] { return target ? target->volume : 0.0f; },
        [target](float value) {
            if (target)
                target->volume = value;
        },
        to, duration);
}

} // namespace Qor::Audio
