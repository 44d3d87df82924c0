#pragma once

#include "engine/core/component.h"

#include <vector>

namespace Engine {

// A logical particle effect: it emits, ages and expires particles over time, so code can
// ask whether an effect is still alive. Headless: particles have an age and nothing else.
// Active systems advance with the scaled frame time after animation.
class ParticleSystem : public Component {
    RTTR_ENABLE(Component)
public:
    float duration = 5.0f;      // seconds of one emission cycle
    bool loop = true;           // start the next cycle when one ends
    bool playOnAwake = true;    // play whenever the system's object becomes active
    float startLifetime = 5.0f; // seconds each particle lives
    int maxParticles = 1000;
    bool emissionEnabled = true;
    float emissionRate = 10.0f; // particles per second

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Playing and inside its emission cycle.
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(ages_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    void SetTime(float time);

    // "With children" includes every particle system below the object, inactive ones too.
    // Resumes a paused system; starts a stopped one from time 0.
    void Play(bool withChildren = true);
    // Ends emission; particles already emitted live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by `seconds` as if playing (from time 0 and empty when restarting), then pauses.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    // True while particles live or the system will still emit some.
    bool IsAlive(bool withChildren = true) const;

    // One step of the simulation; the runtime calls it once a frame.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> WithChildren(bool withChildren);
    bool IsAliveSelf() const;

    State state_ = State::Stopped;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f; // fractional particles owed to the emission rate
    std::vector<float> ages_;
};

} // namespace Engine
