// One frame of the particle components: a scene-object particle renderer placing 256 pooled
// instances at 256 live particles. Together with the particle attractor over 1000 particles
// the target is at most 100 microseconds a frame.
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/particle_system.h"
#include "rendering/particles/scene_object_particle_renderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Engine;
using Qor::Rendering::SceneObjectParticleRenderer;

void PlaceInstancesAt256Particles(benchmark::State& state)
{
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{false, false});
    SceneObject* object = SceneObject::Create("Sparks");
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->emissionEnabled = false;
    system->startLifetime = 1.0e6f; // nothing ages out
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
    runtime->Step(1.0f / 60.0f); // takes the instances from the pool once
    for (auto _ : state)
        renderer->LateUpdate();
    state.counters["instances"] = static_cast<double>(renderer->particleInstances.size());
}
BENCHMARK(PlaceInstancesAt256Particles)->Unit(benchmark::kMicrosecond);

} // namespace
