/*
 * Drives a pausable component against a parent particle system with one child, checking what each
 * call returns and what state both systems end up in. Pause and Continue each return true only
 * when they change the paused state, and Continue restarts playback only if the system was playing
 * when Pause came. DoReset drops that memory without touching the particle systems.
 */
#include "rendering/particles/pauseable_particle_system.h"

#include "engine/core/scene_object.h"
#include "engine/rendering/particle_system.h"
#include "support/engine_fixture.h"

using namespace Engine;
using Qor::Rendering::PauseableParticleSystem;

namespace {

// A particle system with one child system, and the pausable on the parent.
class PauseableParticleSystemTest : public TestSupport::EngineTest {
protected:
    PauseableParticleSystem* Make()
    {
        // The object stays inactive until the whole tree is built, so playOnAwake is already false
        // on both systems when they wake and neither starts by itself.
        SceneObject* object = SceneObject::Create("Smoke");
        object->SetActive(false);
        system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        SceneObject* puff = SceneObject::Create("Puff");
        puff->SetParent(object, false);
        child = puff->AddComponent<ParticleSystem>();
        child->playOnAwake = false;
        auto* pausable = object->AddComponent<PauseableParticleSystem>();
        object->SetActive(true);
        return pausable;
    }

    ParticleSystem* system = nullptr;
    ParticleSystem* child = nullptr;
};

TEST_F(PauseableParticleSystemTest, PauseHoldsAPlayingSystemWithItsChildrenAndContinuePlaysThemAgain)
{
    PauseableParticleSystem* pausable = Make();
    system->Play(true);
    ASSERT_TRUE(child->isPlaying());

    // The second call finds the pause already held and returns false; the true argument to Play
    // above had started the child too, so both must now be paused.
    EXPECT_TRUE(pausable->Pause());
    EXPECT_FALSE(pausable->Pause());
    EXPECT_TRUE(pausable->IsPaused());
    EXPECT_TRUE(system->isPaused());
    EXPECT_TRUE(child->isPaused());

    EXPECT_TRUE(pausable->Continue());
    EXPECT_FALSE(pausable->Continue());
    EXPECT_FALSE(pausable->IsPaused());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(PauseableParticleSystemTest, ContinueOnAStoppedSystemLeavesItStopped)
{
    PauseableParticleSystem* pausable = Make();
    ASSERT_TRUE(system->isStopped());
    // Pausing a stopped system still counts as a pause and returns true, but wasPlaying records
    // false, which is why Continue ends the pause without playing anything.
    EXPECT_TRUE(pausable->Pause());
    EXPECT_FALSE(pausable->wasPlaying);
    EXPECT_TRUE(pausable->Continue());
    EXPECT_TRUE(system->isStopped());
    EXPECT_TRUE(child->isStopped());
}

TEST_F(PauseableParticleSystemTest, ResetForgetsThePauseAndLeavesTheSystemAlone)
{
    PauseableParticleSystem* pausable = Make();
    system->Play(true);
    pausable->Pause();
    pausable->DoReset();
    EXPECT_FALSE(pausable->IsPaused());
    // Only the component's own flag is cleared, so the system stays held and the later Continue
    // has no pause to end.
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(pausable->Continue()) << "nothing to continue after a reset";
    EXPECT_TRUE(system->isPaused());
}

} // namespace
