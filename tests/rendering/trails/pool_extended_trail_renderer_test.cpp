/*
 * Takes a trail object from the scene object pool, lets it run and checks when its wrapper
 * component sends it back. A trail that doesn't loop goes back once its active trail is older than
 * the renderer's time, a looping one after the wrapper's timeOut. A returned object is reused, so
 * its next life must start without the old sections.
 */
#include "rendering/trails/pool_extended_trail_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "foundation/pools/scene_object_pool.h"
#include "rendering/trails/extended_trail_renderer.h"
#include "support/engine_fixture.h"

using namespace Engine;
using Qor::SceneObjectPool;
using Qor::Rendering::ExtendedTrailRenderer;

namespace {

class PoolExtendedTrailRendererTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // Kept under an inactive parent, so the template itself never runs.
        SceneObject* templates = SceneObject::Create("Templates");
        templates->SetActive(false);
        prefab = SceneObject::Create("Trail");
        prefab->SetParent(templates);
        // The wrapper before the renderer: its Clear runs before the renderer's new trail.
        prefab->AddComponent<Qor::PoolExtendedTrailRenderer>();
        prefab->AddComponent<ExtendedTrailRenderer>()->loop = false;
    }
    // The template the tests copy from. Fields changed on it count for copies made afterwards.
    SceneObject* prefab = nullptr;
};

TEST_F(PoolExtendedTrailRendererTest, ATrailGoesBackOnceItsActiveTrailHasOutlivedTheRenderersTime)
{
    SceneObject* trail = SceneObjectPool::Instantiate(prefab);
    auto* renderer = trail->GetComponent<ExtendedTrailRenderer>();
    renderer->AddTrail();
    Frames(3);
    EXPECT_FALSE(SceneObjectPool::Contains(trail));

    // Sets the age just past the limit instead of running that many frames; the next update then
    // has to return the object.
    renderer->activeTrail->time = renderer->time + 0.1f;
    Step();
    EXPECT_TRUE(SceneObjectPool::Contains(trail));

    // Taken again, the renderer is cleared and starts a new trail, so it stays out.
    EXPECT_EQ(SceneObjectPool::Instantiate("Trail"), trail);
    Step();
    // One trail, the active one: nothing of the first life is left beside it.
    ASSERT_EQ(renderer->trails.size(), 1u);
    EXPECT_EQ(renderer->trails.front().get(), renderer->activeTrail);
    Frames(3);
    EXPECT_FALSE(SceneObjectPool::Contains(trail));
}

TEST_F(PoolExtendedTrailRendererTest, ATrailTakenFromThePoolAgainDrawsOnlyItsNewLife)
{
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        SceneObject* trail = SceneObjectPool::Instantiate(prefab, nullptr, Vector3{100.0f * static_cast<float>(life), 0, 0});
        auto* renderer = trail->GetComponent<ExtendedTrailRenderer>();
        // Four frames at four different places, so four sections are due.
        for (int i = 0; i < 4; ++i) {
            trail->transform()->SetPosition({100.0f * static_cast<float>(life) + static_cast<float>(i), 0, 0});
            Step(0.1f);
        }
        ASSERT_TRUE(renderer->ActiveTrailIsOwned());
        EXPECT_EQ(renderer->activeTrail->sections.size(), 4u) << "the trail receives sections";
        // The lives lie 100 units apart. Sections left from the first, at x = 0 to 3, would fall
        // below the second life's bound of 100.
        for (const auto& t : renderer->trails)
            for (const auto& section : t->sections)
                EXPECT_GE(section->point.x, 100.0f * static_cast<float>(life)) << "a section of the earlier life";
        // Handed back by hand, so the next round gets the used object.
        SceneObjectPool::ReturnToPool(trail);
    }
}

TEST_F(PoolExtendedTrailRendererTest, ALoopingTrailStaysUntilItsTimeOut)
{
    prefab->GetComponent<ExtendedTrailRenderer>()->loop = true;
    prefab->GetComponent<Qor::PoolExtendedTrailRenderer>()->timeOut = 0.5f;
    SceneObject* trail = SceneObjectPool::Instantiate(prefab);
    // Three frames make 0.375 s, still short of 0.5. The fourth reaches 0.5 exactly, as eighths
    // add up without rounding, and reaching the limit is enough.
    Frames(3, 0.125f);
    EXPECT_FALSE(SceneObjectPool::Contains(trail));
    Step(0.125f);
    EXPECT_TRUE(SceneObjectPool::Contains(trail));
}

} // namespace
