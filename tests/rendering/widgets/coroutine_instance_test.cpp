/*
 * Hands a short routine to a host component and checks that the host's object outlives the routine
 * and is then destroyed.
 */
#include "rendering/widgets/coroutine_instance.h"

#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

namespace {

class CoroutineInstanceTest : public TestSupport::EngineTest {};

// Counts before it yields, so steps shows how often it was resumed. The counter is held by
// reference and must outlive the routine.
Engine::Routine ThreeFrames(int& steps)
{
    for (int i = 0; i < 3; ++i) {
        ++steps;
        co_yield nullptr;
    }
}

TEST_F(CoroutineInstanceTest, TheHostIsDestroyedAfterTheNestedRoutine)
{
    auto* host = Engine::SceneObject::Create("Host")->AddComponent<CoroutineInstance>();
    // A handle turns false once the object is destroyed, where a raw pointer would dangle.
    const Engine::Handle<Engine::SceneObject> object(host->sceneObject());
    int steps = 0;
    host->ProcessWork(ThreeFrames(steps));
    Frames(2);
    EXPECT_TRUE(object);
    EXPECT_EQ(steps, 3);
    Frames(2);
    EXPECT_FALSE(object);
}

} // namespace
