/*
 * Runs tweens of a single float through simulated quarter-second frames and checks the value, the
 * completion count and whether they still run. They read and write the fixture's `value` through
 * lambdas and are registered under one target object, which is also the handle for asking about
 * them and killing them.
 */
#include "support/engine_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/tween/float_tween.h"

using namespace Engine;

namespace {

class FloatTweenTest : public TestSupport::EngineTest {
protected:
    std::shared_ptr<FloatTween> Tween(float end, float duration)
    {
        // Both lambdas capture the fixture, so a tween must not step after the fixture is gone.
        return FloatTween::To(target, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    SceneObject* target = SceneObject::Create("Target");
    float value = 1.0f;
    int completions = 0;
};

TEST_F(FloatTweenTest, RunsAfterItsDelayAndCompletesInAStep)
{
    // Two frames use up the delay and four more the one-second run, so 0.5 is due after four
    // frames and 0 after six.
    Tween(0.0f, 1.0f)->SetDelay(0.5f).OnComplete([this] { ++completions; });
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f) << "still in the delay";
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(FloatTween::IsTweening(target));

    Tween(2.0f, 0.0f)->OnComplete([this] { ++completions; });
    EXPECT_EQ(completions, 1) << "never inside the call that made it, even at zero duration";
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(FloatTweenTest, KillsAndDeadTargetsRunNoCompletion)
{
    Tween(0.0f, 1.0f)->OnComplete([this] { ++completions; });
    auto kept = Tween(0.0f, 1.0f);
    kept->OnComplete([this] { ++completions; });
    EXPECT_TRUE(FloatTween::IsTweening(target));
    FloatTween::KillAll(target);
    EXPECT_FALSE(kept->IsRunning());

    Tween(0.0f, 1.0f)->OnComplete([this] { ++completions; });
    // No frame has stepped the new tween yet, so `value` keeps its initial 1 through two seconds
    // of frames.
    Object::DestroyImmediate(target);
    Frames(8, 0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

} // namespace
