#include "engine/rendering/particle_system.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Advances the enabled systems on active objects once a frame, after animation.
struct ParticleSimulation {
    ParticleSimulation()
    {
        Runtime::Current().AddPhaseHook(FramePhase::Animation, [this] {
            const float deltaTime = Time::deltaTime();
            const auto snapshot = systems; // a system may switch others off
            for (const auto& system : snapshot)
                if (system && system->isActiveAndEnabled())
                    system->Advance(deltaTime);
        });
    }
    std::vector<Handle<ParticleSystem>> systems;
};

std::vector<Handle<ParticleSystem>>& Systems() { return Runtime::Current().Service<ParticleSimulation>().systems; }

} // namespace

bool ParticleSystem::isEmitting() const
{
    return state_ == State::Playing && ((loop && duration > 0.0f) || time_ < duration);
}

void ParticleSystem::SetTime(float time) { time_ = std::isfinite(time) && time > 0.0f ? time : 0.0f; }

std::vector<ParticleSystem*> ParticleSystem::WithChildren(bool withChildren)
{
    if (!withChildren)
        return {this};
    return sceneObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* system : WithChildren(withChildren)) {
        if (system->state_ == State::Stopped) {
            system->time_ = 0.0f;
            system->emitDebt_ = 0.0f;
        }
        system->state_ = State::Playing;
    }
}

void ParticleSystem::Stop(bool withChildren)
{
    for (ParticleSystem* system : WithChildren(withChildren))
        system->state_ = State::Stopped;
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* system : WithChildren(withChildren))
        system->ages_.clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart)
{
    for (ParticleSystem* system : WithChildren(withChildren)) {
        if (restart) {
            system->ages_.clear();
            system->time_ = 0.0f;
            system->emitDebt_ = 0.0f;
        }
        system->state_ = State::Playing;
        system->Advance(seconds);
        system->state_ = State::Paused;
    }
}

bool ParticleSystem::IsAliveSelf() const
{
    return !ages_.empty() || (state_ != State::Stopped && ((loop && duration > 0.0f) || time_ < duration));
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (!withChildren)
        return IsAliveSelf();
    const auto systems = sceneObject()->GetComponentsInChildren<ParticleSystem>(true);
    return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* s) { return s->IsAliveSelf(); });
}

void ParticleSystem::Advance(float deltaTime)
{
    if (state_ == State::Paused || !(deltaTime > 0.0f))
        return;
    for (float& age : ages_)
        age += deltaTime;
    // Written so that a lifetime that is not a number expires every particle.
    std::erase_if(ages_, [this](float age) { return !(age < startLifetime); });
    if (state_ != State::Playing)
        return;

    const bool endless = loop && duration > 0.0f;
    float emitting = deltaTime; // seconds of this step inside the emission cycle
    if (endless) {
        time_ = std::fmod(time_ + deltaTime, duration);
    } else {
        emitting = duration > 0.0f ? std::clamp(duration - time_, 0.0f, deltaTime) : 0.0f;
        time_ = duration > 0.0f ? std::min(time_ + deltaTime, duration) : 0.0f;
    }
    if (emissionEnabled && emitting > 0.0f && emissionRate > 0.0f) {
        emitDebt_ += emissionRate * emitting;
        const int room = std::max(0, maxParticles - particleCount());
        const float due = std::floor(emitDebt_);
        // Particles beyond the limit are dropped, not owed.
        const int emitted = due >= static_cast<float>(room) ? room : static_cast<int>(due);
        emitDebt_ = due >= static_cast<float>(room) ? 0.0f : emitDebt_ - due;
        ages_.insert(ages_.end(), static_cast<std::size_t>(emitted), 0.0f);
    }
    if (!endless && time_ >= duration && ages_.empty())
        state_ = State::Stopped;
}

void ParticleSystem::OnEnable()
{
    Systems().emplace_back(this);
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    std::erase_if(Systems(), [this](const Handle<ParticleSystem>& s) { return !s || s.Get() == this; });
}

} // namespace Engine
