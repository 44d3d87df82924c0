/*
 * Lets a ParticleAttractor pull three hand-placed particles and checks where they are as time
 * passes. With a duration of 1 s and frames of 0.25 s, the checks fall half way, at the end and
 * well beyond it.
 */
#include "rendering/effects/particle_attractor.h"

#include "engine/core/scene_object.h"
#include "engine/rendering/particle_system.h"
#include "engine/core/transform.h"
#include "support/engine_fixture.h"

using Engine::Vector3;
using Qor::EffectSystem::Attractor::ParticleAttractor;

namespace {

class ParticleAttractorTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Sparks");
        system = object->AddComponent<Engine::ParticleSystem>();
        system->simulationSpace = Engine::ParticleSystemSimulationSpace::World;
        // Without emission, no particles are added to the three set below.
        system->emissionEnabled = false;
        system->startLifetime = 100.0f;
        attractor = object->AddComponent<ParticleAttractor>();
        attractor->duration = 1.0f;
        // Three different starting points, so that moving them all by one offset could not bring
        // them to the same target.
        std::vector<Engine::Particle> particles(3);
        particles[0].position = {0, 0, 0};
        particles[1].position = {-4, 2, 0};
        particles[2].position = {3, 3, 3};
        system->SetParticles(particles);
    }

    void ExpectAllAt(const Vector3& point)
    {
        for (const Engine::Particle& particle : system->GetParticles())
            EXPECT_LT((particle.position - point).Magnitude(), 1e-4f) << particle.position.x << ", " << particle.position.y;
    }

    Engine::ParticleSystem* system = nullptr;
    ParticleAttractor* attractor = nullptr;
};

TEST_F(ParticleAttractorTest, ParticlesReachTheTargetAtTheDurationAndStayThere)
{
    const Vector3 target{10, 0, 0};
    attractor->SetTargetPosition(target);
    // Half of the duration: 2 * 0.25 = 0.5 s.
    Frames(2, 0.25f);
    for (const Engine::Particle& particle : system->GetParticles())
        EXPECT_GT((particle.position - target).Magnitude(), 0.1f); // on the way, not there
    Frames(2, 0.25f);
    ExpectAllAt(target);
    // Well past the duration, where an in-out cubic would climb above 1 and fling them off.
    Frames(12, 0.25f);
    ExpectAllAt(target);
    // 16 frames make 4 s, yet the elapsed time reads 1: it stops at the duration, which keeps the
    // particles on the target.
    EXPECT_FLOAT_EQ(attractor->totalElapsedTime(), 1.0f);
}

TEST_F(ParticleAttractorTest, ATargetTransformWinsOverThePosition)
{
    Engine::SceneObject* goal = Engine::SceneObject::Create("Goal");
    goal->transform()->SetPosition({0, 5, 0});
    attractor->SetTargetPosition(Vector3{10, 0, 0});
    attractor->SetTarget(goal->transform());
    // 1.25 s, so the pull is over and the particles rest at whichever target was used.
    Frames(5, 0.25f);
    ExpectAllAt({0, 5, 0});
}

} // namespace
