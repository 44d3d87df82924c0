#include "rendering/pool_extended_trail_renderer.h"

#include "engine/core/scene_object.h"
#include "foundation/pools/scene_object_pool.h"
#include "rendering/extended_trail_renderer.h"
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
        prefab->AddComponent<ExtendedTrailRenderer>()->loop = false;
        prefab->AddComponent<Qor::PoolExtendedTrailRenderer>();
    }
    SceneObject* prefab = nullptr;
};

TEST_F(PoolExtendedTrailRendererTest, ATrailGoesBackOnceItsActiveTrailHasOutlivedTheRenderersTime)
{
    SceneObject* trail = SceneObjectPool::Instantiate(prefab);
    auto* renderer = trail->GetComponent<ExtendedTrailRenderer>();
    renderer->AddTrail();
    Frames(3);
    EXPECT_FALSE(SceneObjectPool::Contains(trail));

    renderer->activeTrail->time = renderer->time + 0.1f;
    Step();
    EXPECT_TRUE(SceneObjectPool::Contains(trail));

    // Taken again, the renderer is cleared; the given-back trail reads as new, so it stays out.
    EXPECT_EQ(SceneObjectPool::Instantiate("Trail"), trail);
    EXPECT_TRUE(renderer->trails.empty());
    Frames(3);
    EXPECT_FALSE(SceneObjectPool::Contains(trail));
}

TEST_F(PoolExtendedTrailRendererTest, ALoopingTrailStaysUntilItsTimeOut)
{
    prefab->GetComponent<ExtendedTrailRenderer>()->loop = true;
    prefab->GetComponent<Qor::PoolExtendedTrailRenderer>()->timeOut = 0.5f;
    SceneObject* trail = SceneObjectPool::Instantiate(prefab);
    Frames(3, 0.125f);
    EXPECT_FALSE(SceneObjectPool::Contains(trail));
    Step(0.125f);
    EXPECT_TRUE(SceneObjectPool::Contains(trail));
}

} // namespace
