/*
 * Keeps the clock of a clip play: Play starts it at zero, Advance adds frame time while it runs,
 * and Stop or disabling the component resets it.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animation_phase.h"
#include "engine/core/log.h"

namespace Engine {

bool Animation::Play()
{
    const AnimationClip* current = clip.Get();
    if (!current) {
        Log::Warning("Animation has no clip to play", this);
        return false;
    }
    playing_ = true;
    time_ = 0.0f;
    played_.push_back(current->name());
    return true;
}

void Animation::Stop()
{
    playing_ = false;
    time_ = 0.0f;
}

void Animation::Advance(float deltaTime)
{
    if (!playing_)
        return;
    const AnimationClip* current = clip.Get();
    if (!current) {
        // The clip was destroyed or replaced by none while it played.
        Stop();
        return;
    }
    time_ += deltaTime;
    // A non-looping play ends exactly on its length: 0.9 of 1.0 s plus a 0.2 s step is stored as
    // 1.0. A looping clip's time keeps growing and is not wrapped.
    if (!current->loop && time_ >= current->length) {
        time_ = current->length;
        playing_ = false;
    }
}

void Animation::OnEnable()
{
    if (!tracked_) {
        tracked_ = true;
        AnimationPhase::Track(this);
    }
    if (playAutomatically && clip)
        Play();
}

void Animation::OnDisable() { Stop(); }

} // namespace Engine
