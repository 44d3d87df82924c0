/*
 * Starts a sound at each state entry and queues its handle, and at each exit takes the oldest
 * handle off the queue, stopping that sound if `stopOnExit` is set. Both callbacks finish in the
 * base's version.
 */
#include "visualsm/conditions/animator/audio/play_audio.h"

#include "device/audio/audio_manager.h"
#include "engine/animation/animator.h"

namespace Qor::Animation::Animator::StateMachineBehaviours::Audio {

void PlayAudio::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer)
{
    // Every entry takes a place, a sound or none, so that each exit pairs with its entry.
    Qor::Audio::AudioObjectHandle played;
    if (Qor::Audio::AudioObject* sound = audio.Get()) {
        played = Qor::Audio::AudioManager::Play(sound, useAnimatorPosition ? animator.transform() : nullptr);
        // An entry without a sound leaves the handle of the last one that had a sound.
        audioInstance = played;
    }
    entries_.push_back(played);
    AbstractAudioBehaviour::OnStateEnter(animator, state, layer);
}

void PlayAudio::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer)
{
    if (!entries_.empty()) {
        const Qor::Audio::AudioObjectHandle oldest = entries_.front();
        // Dropped even when the sound is left to play on, so the queue holds only open entries:
        // with A and B queued, the first exit takes A.
        entries_.pop_front();
        if (stopOnExit && oldest)
            oldest.Stop(false);
    }
    AbstractAudioBehaviour::OnStateExit(animator, state, layer);
}

} // namespace Qor::Animation::Animator::StateMachineBehaviours::Audio
