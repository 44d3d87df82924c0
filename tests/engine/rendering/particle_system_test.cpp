/*
 * Steps particle systems frame by frame and counts what is alive, to pin down how playing,
 * pausing, stopping and clearing differ. The timing is chosen so that one frame emits one particle
 * and a particle lasts four frames, which lets the expected counts be read off the number of
 * frames. Two tests put a second system on a child object to see which calls reach it.
 */
#include "engine/core/scene_object.h"
#include "engine/rendering/particle_system.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public TestSupport::EngineTest {
protected:
    // An eighth is exact in binary, so sums of it can be compared with EXPECT_EQ, as with the time
    // of 0.375.
    static constexpr float dt = 0.125f;

    // One second of emission, one particle per frame of 1/8 s; each lives half a second.
    static ParticleSystem* Burst(SceneObject* o)
    {
        // The system already plays at this point; the settings take effect because no frame has
        // run yet.
        auto* system = o->AddComponent<ParticleSystem>();
        system->loop = false;
        system->duration = 1.0f;
        system->startLifetime = 0.5f;
        system->emissionRate = 8.0f;
        return system;
    }
};

TEST_F(ParticleSystemTest, AOneShotSystemPlaysOnWakeEmitsForItsDurationAndDiesWithItsLastParticle)
{
    ParticleSystem* system = Burst(SceneObject::Create("Sparks"));
    EXPECT_TRUE(system->isPlaying());
    // Eight frames emit eight particles, and the first four have reached 0.5 s by the end.
    Frames(8, dt);
    EXPECT_EQ(system->particleCount(), 4); // those of the last half second
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive());
    Frames(4, dt);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    EXPECT_TRUE(system->isPlaying()); // a stopped system starts over
    EXPECT_EQ(system->time(), 0.0f);
}

TEST_F(ParticleSystemTest, SimulateAdvancesThenPausesUntilPlayed)
{
    ParticleSystem* system = Burst(SceneObject::Create("Sparks"));
    system->Simulate(0.375f);
    EXPECT_TRUE(system->isPaused());
    EXPECT_EQ(system->particleCount(), 3);
    Frames(3, dt);
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_EQ(system->time(), 0.375f);
    // Play after a pause continues: the count goes from 3 to 4, where a restart would give 1.
    system->Play();
    Step(dt);
    EXPECT_EQ(system->particleCount(), 4);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButNotTheParticlesAndClearRemovesThem)
{
    SceneObject* o = SceneObject::Create("Smoke");
    ParticleSystem* system = Burst(o);
    // Looping rules out that emission ended by itself.
    system->loop = true;
    Frames(3, dt);
    system->Stop();
    // The oldest particle is 0.375 s old after this step, still short of its 0.5 s, so all three
    // survive.
    Step(dt);
    EXPECT_EQ(system->particleCount(), 3); // aged, none new
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive());
    system->Clear();
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, PauseHoldsPlayingSystemsAndLeavesStoppedOnesStopped)
{
    SceneObject* parent = SceneObject::Create("Effect");
    ParticleSystem* top = Burst(parent);
    top->loop = true;
    SceneObject* child = SceneObject::Create("Sparks");
    child->SetParent(parent);
    ParticleSystem* below = Burst(child);
    below->Stop();
    Frames(2, dt);
    const float held = top->time();

    top->Pause();
    EXPECT_TRUE(top->isPaused());
    EXPECT_TRUE(below->isStopped());
    Frames(2, dt);
    EXPECT_EQ(top->time(), held);
    top->Play(false);
    EXPECT_TRUE(top->isPlaying());
    EXPECT_TRUE(below->isStopped());
}

TEST_F(ParticleSystemTest, WithChildrenReachesEverySystemBelowInactiveOnesIncluded)
{
    SceneObject* parent = SceneObject::Create("Effect");
    ParticleSystem* top = Burst(parent);
    SceneObject* child = SceneObject::Create("Trail");
    child->SetParent(parent);
    child->SetActive(false);
    ParticleSystem* below = Burst(child);
    below->loop = true;

    top->Stop();
    EXPECT_TRUE(below->isStopped());
    // Starts the child alone, so that the two IsAlive calls differ only by whether they look
    // below.
    below->Play(false);
    EXPECT_FALSE(top->IsAlive(false));
    EXPECT_TRUE(top->IsAlive(true));
    // At 8 particles a second, 0.25 s gives the child two, although its object is inactive.
    top->Simulate(0.25f);
    EXPECT_EQ(below->particleCount(), 2);
    EXPECT_TRUE(below->isPaused());
}

TEST_F(ParticleSystemTest, BadSettingsNeverLeaveParticlesForever)
{
    ParticleSystem* system = Burst(SceneObject::Create("Odd"));
    system->emissionRate = std::numeric_limits<float>::infinity();
    // With an infinite rate this limit is the only bound on a step's emission.
    system->maxParticles = 7;
    Step(dt);
    EXPECT_EQ(system->particleCount(), 7);
    // Comparisons with NaN are false, so a plain test of age against lifetime would never end a
    // particle.
    system->startLifetime = std::numeric_limits<float>::quiet_NaN();
    Step(dt);
    system->Stop();
    Step(dt);
    EXPECT_FALSE(system->IsAlive());
}

} // namespace
