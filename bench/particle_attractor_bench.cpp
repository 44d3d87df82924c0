// One frame's update of a particle attractor over 1000 live particles: the read of the
// particles, the eased move of each and the write back. Together with the particle
// renderer's frame the target is at most 100 microseconds.
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/particle_system.h"
#include "rendering/effects/particle_attractor.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Engine;
using Qor::EffectSystem::Attractor::ParticleAttractor;

void AttractThousandParticles(benchmark::State& state)
{
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{false, false});
    SceneObject* object = SceneObject::Create("Sparks");
    auto* system = object->AddComponent<ParticleSystem>();
    system->emissionEnabled = false;
    system->startLifetime = 1.0e6f;
    system->maxParticles = 1000;
    auto* attractor = object->AddComponent<ParticleAttractor>();
    attractor->duration = 1.0e6f; // never arrives, so every frame moves every particle
    attractor->SetTargetPosition(Vector3{10, 0, 0});
    std::vector<Particle> particles(1000);
    for (std::size_t i = 0; i < particles.size(); ++i)
        particles[i].position = {static_cast<float>(i % 10), static_cast<float>(i / 10 % 10), static_cast<float>(i / 100)};
    system->SetParticles(particles);
    runtime->Step(1.0f / 60.0f);
    for (auto _ : state)
        attractor->Update();
    state.counters["particles"] = static_cast<double>(system->particleCount());
}
BENCHMARK(AttractThousandParticles)->Unit(benchmark::kMicrosecond);

} // namespace
