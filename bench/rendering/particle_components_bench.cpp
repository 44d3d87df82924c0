// One frame of the particle components: a particle attractor easing 1000 live particles
// towards a point (the read of the particles, the move of each and the write back), and a
// scene-object particle renderer placing 256 pooled instances at 256 live particles. The
// target for the two together is at most 100 microseconds a frame.
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/particle_system.h"
#include "rendering/effects/particle_attractor.h"
#include "rendering/particles/scene_object_particle_renderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Engine;
using Qor::EffectSystem::Attractor::ParticleAttractor;
using Qor::Rendering::SceneObjectParticleRenderer;

ParticleSystem* StillSystem(SceneObject* object, int count)
{
    auto* system = object->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->emissionEnabled = false;
    system->startLifetime = 1.0e6f; // nothing ages out
    system->maxParticles = count;
    return system;
}

ParticleAttractor* Attractor(SceneObject* object)
{
    StillSystem(object, 1000);
    auto* attractor = object->AddComponent<ParticleAttractor>();
    attractor->duration = 1.0e6f; // never arrives, so every frame moves every particle
    attractor->SetTargetPosition(Vector3{10, 0, 0});
    std::vector<Particle> particles(1000);
    for (std::size_t i = 0; i < particles.size(); ++i)
        particles[i].position = {static_cast<float>(i % 10), static_cast<float>(i / 10 % 10),
                                 static_cast<float>(i / 100)};
    object->GetComponent<ParticleSystem>()->SetParticles(particles);
    return attractor;
}

SceneObjectParticleRenderer* InstanceRenderer(SceneObject* object)
{
    object->SetActive(false);
    ParticleSystem* system = StillSystem(object, SceneObjectParticleRenderer::kMaxParticles);
    auto* renderer = object->AddComponent<SceneObjectParticleRenderer>();
    SceneObject* spark = SceneObject::Create("Spark");
    spark->SetActive(false);
    renderer->sceneObjectTemplate = spark;
    object->SetActive(true);
    std::vector<Particle> particles(SceneObjectParticleRenderer::kMaxParticles);
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i].position = {static_cast<float>(i) * 0.1f, 1.0f, 0.0f};
        particles[i].velocity = {0.0f, 1.0f, 0.0f};
        particles[i].rotation = static_cast<float>(i);
    }
    system->SetParticles(particles);
    return renderer;
}

void AttractThousandParticles(benchmark::State& state)
{
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{false, false});
    ParticleAttractor* attractor = Attractor(SceneObject::Create("Sparks"));
    runtime->Step(1.0f / 60.0f);
    for (auto _ : state)
        attractor->Update();
}
BENCHMARK(AttractThousandParticles)->Unit(benchmark::kMicrosecond);

void PlaceInstancesAt256Particles(benchmark::State& state)
{
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{false, false});
    SceneObjectParticleRenderer* renderer = InstanceRenderer(SceneObject::Create("Sparks"));
    runtime->Step(1.0f / 60.0f); // takes the instances from the pool once
    for (auto _ : state)
        renderer->LateUpdate();
    state.counters["instances"] = static_cast<double>(renderer->particleInstances.size());
}
BENCHMARK(PlaceInstancesAt256Particles)->Unit(benchmark::kMicrosecond);

// The frame the target is set for: both components once.
void AttractAndPlaceOneFrame(benchmark::State& state)
{
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{false, false});
    ParticleAttractor* attractor = Attractor(SceneObject::Create("Pull"));
    SceneObjectParticleRenderer* renderer = InstanceRenderer(SceneObject::Create("Sparks"));
    runtime->Step(1.0f / 60.0f);
    for (auto _ : state) {
        attractor->Update();
        renderer->LateUpdate();
    }
}
BENCHMARK(AttractAndPlaceOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
