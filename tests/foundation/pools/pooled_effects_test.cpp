/*
 * Plays pooled particle effects from an authored scene and checks when they find their way back to
 * the pool. Instantiate takes an instance by name, and a spark goes back once its system has
 * finished, its time-out has passed, its parent was switched off or its hierarchy is about to be
 * destroyed. The tests advance time through Step and Frames, so they count frames to place each
 * return.
 */
#include "foundation/pools/pool_particle_system.h"
#include "foundation/pools/scene_object_pool.h"

#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/rendering/particle_system.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/scene_test_components.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using Qor::SceneObjectPool;
using SceneTests::Listener;

namespace {

// The authored pool prepares two sparks (a quarter-second burst) and a bubble.
class PooledEffectsTest : public TestSupport::EngineTest {
protected:
    // An eighth of a second is exact in binary floating point, so two steps make 0.25 s and four
    // make 0.5 s without rounding.
    static constexpr float dt = 0.125f;

    void SetUp() override
    {
        // The root must point at the test data before the scene is loaded from it.
        Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/content");
        SceneManager::RegisterScene("PooledEffects");
        SceneManager::LoadScene("PooledEffects");
        Step(dt);
    }
    void TearDown() override { Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }

    static std::vector<SceneObject*> Pooled(const std::string& name)
    {
        std::vector<SceneObject*> out;
        for (SceneObject* o : SceneObjectPool::Instance()->sceneObject()->children())
            if (o->name() == name && SceneObjectPool::Contains(o))
                out.push_back(o);
        return out;
    }
};

TEST_F(PooledEffectsTest, TheAuthoredTemplatesAreMadeInAdvanceUnderThePool)
{
    EXPECT_EQ(Pooled("Spark").size(), 2u);
    EXPECT_EQ(Pooled("Bubble").size(), 1u);
    for (SceneObject* spark : Pooled("Spark"))
        EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(SceneObjectPool::Instance()->poolObjects.size(), 2u); // the entry without template was dropped
    EXPECT_EQ(log_.Messages().size(), 0u);
}

TEST_F(PooledEffectsTest, AFinishedEffectReturnsItselfAndPlaysAgainWhenReused)
{
    SceneObject* spark = SceneObjectPool::Instantiate("Spark", nullptr, Vector3(5, 0, 0));
    auto* system = spark->GetComponent<ParticleSystem>();
    EXPECT_TRUE(system->isPlaying());
    Frames(2, dt);
    EXPECT_GT(system->particleCount(), 0);
    EXPECT_FALSE(SceneObjectPool::Contains(spark));

    // With the two frames above this makes 0.75 s, past the 0.5 s at which the last particle dies.
    Frames(4, dt); // emission ends at 0.25 s, the last particle lives 0.25 s more
    EXPECT_TRUE(SceneObjectPool::Contains(spark));
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());

    // The same spark comes back although two were prepared, because the last one returned is the
    // first handed out.
    EXPECT_EQ(SceneObjectPool::Instantiate("Spark"), spark);
    EXPECT_TRUE(system->isPlaying());
    Step(dt);
    EXPECT_GT(system->particleCount(), 0);
}

TEST_F(PooledEffectsTest, AnEffectSwitchedOffWithItsParentReturnsAtTheEndOfTheFrame)
{
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* spark = SceneObjectPool::Instantiate("Spark", holder);
    holder->SetActive(false);
    // Still under its holder: the return waits for the next step.
    EXPECT_EQ(spark->parent(), holder);
    Step(dt);
    EXPECT_TRUE(SceneObjectPool::Contains(spark));
    EXPECT_NE(spark->parent(), holder);
}

TEST_F(PooledEffectsTest, AnEffectInADestroyedHierarchyGoesBackBeforeTheHierarchyDies)
{
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* spark = SceneObjectPool::Instantiate("Spark", holder);
    SceneObject* bubble = SceneObjectPool::Instantiate("Bubble", holder);
    // Handles turn false when their object dies, whereas the raw pointer to the bubble would
    // dangle after the step.
    Handle<SceneObject> keptSpark(spark), lostBubble(bubble);
    Qor::Extensions::SceneObjectExtension::Destroy(holder);
    // Already pooled before the step, so the destruction of the holder no longer reaches it.
    EXPECT_TRUE(SceneObjectPool::Contains(spark));
    Step(dt);
    EXPECT_TRUE(keptSpark);
    EXPECT_FALSE(lostBubble); // nothing on it answers the notification
}

TEST_F(PooledEffectsTest, ALoopingEffectWithATimeOutReturnsWhenItRunsOut)
{
    SceneObject* spark = SceneObjectPool::Instantiate("Spark");
    // A looping system does not finish by itself, which leaves the time-out to bring it back.
    spark->GetComponent<ParticleSystem>()->loop = true;
    spark->GetComponent<Qor::PoolParticleSystem>()->timeOut = 0.5f;
    // Three frames are 0.375 s, short of the 0.5 s limit; the fourth reaches it exactly.
    Frames(3, dt);
    EXPECT_FALSE(SceneObjectPool::Contains(spark));
    Step(dt);
    EXPECT_TRUE(SceneObjectPool::Contains(spark));
    EXPECT_FALSE(spark->GetComponent<ParticleSystem>()->loop); // the authored flag is back
}

} // namespace
