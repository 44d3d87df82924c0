#pragma once

#include "device/audio/audio_object.h"
#include "device/audio/audio_object_component.h"
#include "visualsm/conditions/animator/audio/abstract_audio_behaviour.h"

#include <deque>

namespace Qor::Animation::Animator::StateMachineBehaviours::Audio {

// Plays a sound when its state is entered; with `stopOnExit` it fades that sound out when
// the state is left.
//
// A state may be entered again before it is left (a cross-fade into itself, or two states
// of a sub-state machine that carries the behaviour): each entry keeps its own sound, in
// entry order, and each exit lets go of the oldest, so no sound is left playing for ever.
class PlayAudio : public AbstractAudioBehaviour {
    RTTR_ENABLE(AbstractAudioBehaviour)
public:
    Engine::Handle<Qor::Audio::AudioObject> audio;
    bool useAnimatorPosition = false;
    bool stopOnExit = false;
    Qor::Audio::AudioObjectHandle audioInstance; // not authored; the sound of the latest entry

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    // The sounds of the entries not yet left, oldest first.
    const std::deque<Qor::Audio::AudioObjectHandle>& entries() const { return entries_; }

private:
    std::deque<Qor::Audio::AudioObjectHandle> entries_;
};

} // namespace Qor::Animation::Animator::StateMachineBehaviours::Audio
