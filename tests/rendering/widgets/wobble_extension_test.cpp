/*
 * Checks how wobbles on one transform start, replace each other, end and clean up after
 * themselves. The tests start a job through WobbleExtension, move time on by hand in 0.05 s
 * frames, and watch the button's scale, the entry ActiveTweenOf returns and the killed flag handed
 * to the callback.
 */
#include "rendering/widgets/wobble_extension.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "foundation/jobs/coroutine.h"
#include "support/engine_fixture.h"

namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using Qor::General::MinMaxFloat;

class WobbleExtensionTest : public TestSupport::EngineTest {
protected:
    static constexpr float kFrame = 0.05f;
    // Base classes are built before members, so the fixture's runtime already exists when this
    // creates the object.
    Transform* button = SceneObject::Create("Button")->transform();

    // Whether the scale leaves 1 within the frames.
    bool Wobbles(int frames)
    {
        // Runs all the frames even once movement is seen, so the call also moves time on by
        // exactly frames * 0.05 s.
        bool moved = false;
        for (int i = 0; i < frames; ++i) {
            Step(kFrame);
            moved = moved || button->localScale() != Vector3::one;
        }
        return moved;
    }
};

TEST_F(WobbleExtensionTest, ANewWobbleReplacesTheOldAndKillingTheOldJobLeavesTheNewWobbling)
{
    const MinMaxFloat noPause{0.0f, 0.0f};
    auto first = WobbleExtension::Wobble(button, {0.2f, 0.2f, 0.2f}, 0.5f, noPause);
    EXPECT_TRUE(Wobbles(3));
    auto second = WobbleExtension::Wobble(button, {0.1f, 0.1f, 0.1f}, 0.5f, noPause);
    const auto* entry = WobbleExtension::ActiveTweenOf(button);
    ASSERT_NE(entry, nullptr);
    // Kept by value because the entry is looked up again after the kill.
    const auto newTween = entry->tween;

    first->KillCoroutine();
    // Gives the killed job a frame to finish, so that its completion has had its chance to disturb
    // the new entry.
    Step(kFrame);
    ASSERT_FALSE(first->IsRunning());
    entry = WobbleExtension::ActiveTweenOf(button);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->tween, newTween) << "the old job's completion must not touch the new tween";
    // The new pattern runs on: its punches keep coming after the first one ends.
    EXPECT_TRUE(Wobbles(10));
    // Passes 1 s, twice the 0.5 s duration, so movement seen afterwards must come from a later
    // punch.
    Wobbles(20);
    EXPECT_TRUE(Wobbles(10));
    second->KillCoroutine();
    Step(kFrame);
}

TEST_F(WobbleExtensionTest, KillingWobbleOnceCallsBackWithTrue)
{
    std::vector<bool> calls;
    auto job = WobbleExtension::WobbleOnce(button, {0.2f, 0.2f, 0.2f}, 1.0f, [&calls](bool killed) { calls.push_back(killed); });
    // One frame of the 1 s wobble, so the kill lands while it is running.
    Step(kFrame);
    job->KillCoroutine();
    Step(kFrame);
    EXPECT_EQ(calls, std::vector<bool>{true});
}

TEST_F(WobbleExtensionTest, WobbleOnceEndsBackAtTheStartScaleAndCallsBackWithFalse)
{
    std::vector<bool> calls;
    WobbleExtension::WobbleOnce(button, {0.2f, 0.2f, 0.2f}, 0.5f, [&calls](bool killed) { calls.push_back(killed); });
    EXPECT_TRUE(Wobbles(5));
    // With the five frames above this makes 0.75 s, past the 0.5 s duration.
    Wobbles(10);
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(button->localScale(), Vector3::one);
}

TEST_F(WobbleExtensionTest, TheEntryOfADestroyedTransformIsDropped)
{
    auto job = WobbleExtension::Wobble(button, {0.2f, 0.2f, 0.2f}, 0.5f, MinMaxFloat{0.0f, 0.0f});
    Step(kFrame);
    ASSERT_NE(WobbleExtension::ActiveTweenOf(button), nullptr);
    // Created while the button still lives, so the two transforms cannot share an address.
    Transform* other = SceneObject::Create("Other")->transform();
    Engine::Object::DestroyImmediate(button->sceneObject());
    Step(kFrame);
    // A later transform may reuse nothing of it, and asking about any transform purges it.
    EXPECT_EQ(WobbleExtension::ActiveTweenOf(other), nullptr);
    EXPECT_FALSE(job->IsRunning());
}

} // namespace
