/*
 * Tests how an animator controller checks itself and how it behaves once bound. Problems() lists
 * what is wrong as text in a fixed order; loading a controller from content logs those problems as
 * errors but still returns it, and an animator plays what remains usable. One controller comes
 * from the test data, one from the shipped content and one is built in code.
 */
#include "animator_fixture.h"

#include "engine/core/asset.h"
#include "engine/core/content.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace AnimatorTests {

// Builds on the plain engine fixture, because these tests bring their own controllers instead of
// the ready-made cat.
class AnimatorControllerTest : public TestSupport::EngineTest {
protected:
    // The content root outlives a test, so it is set back here for the tests that follow, even
    // when an assertion ended this one early.
    void TearDown() override { Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(AnimatorControllerTest, LoadingReportsWhatMakesAControllerUnusable)
{
    Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/animation/content");
    auto* controller = Resources::Load<AnimatorController>("BrokenAnimator");
    ASSERT_NE(controller, nullptr) << "a broken controller still loads";
    EXPECT_THAT(controller->Problems(),
                ElementsAre("the parameter 'Forward' is declared twice", "the state 'Idle' is declared twice in layer 'Base'",
                            "the transition from 'Idle' goes to the unknown state 'Run' in layer 'Base'",
                            "the transition from 'Idle' to 'Walk' tests the unknown parameter 'Hungry' in layer 'Base'"));
    EXPECT_EQ(log_.Count(LogType::Error), 4);
    EXPECT_TRUE(log_.Contains(LogType::Error, "Resource 'BrokenAnimator': the state 'Idle' is declared twice"));

    // What is usable still plays: the sound transition is kept, the broken ones left out.
    Animator* animator = SceneObject::Create("Cat")->AddComponent<Animator>();
    animator->SetController(controller);
    EXPECT_EQ(animator->parameterCount(), 2);
    runtime().Step();
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorControllerTest, ShippedCatControllerLoadsCleanAndWalks)
{
    SceneObject* cat = SceneObject::Create("Cat");
    auto* animator = cat->AddComponent<Animator>();
    animator->runtimeAnimatorController = Resources::Load<AnimatorController>("CatAnimator");
    ASSERT_NE(animator->controller(), nullptr);
    EXPECT_TRUE(animator->controller()->Problems().empty());
    EXPECT_EQ(log_.Count(LogType::Error), 0);

    animator->applyRootMotion = true;
    // The field is assigned directly, without SetController(), so a frame has to run before the
    // parameters are set.
    runtime().Step(); // binds the controller set in the field
    animator->SetFloat("Forward", 1.0f);
    runtime().RunFrames(60);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // 60 frames at speed 1 give 1 unit. That holds only if motion runs at full speed from the
    // first frame, while Walk is still being entered.
    EXPECT_NEAR(cat->transform()->position().z, 1.0f, 1e-3f);

    animator->SetFloat("Forward", 0.0f);
    animator->SetBool("Sleep", true);
    runtime().RunFrames(60);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Sleep"));
}

TEST_F(AnimatorControllerTest, SubStateMachinesAreCheckedOverTheWholeLayer)
{
    auto* controller = DataAsset::Create<AnimatorController>();
    AnimatorControllerLayer base{.name = "Base", .defaultState = "Group"};
    // Going to "Group" is sound because a machine can be a destination. The exit is not, since
    // Idle lies directly in the layer with no machine around it to leave.
    base.states = {{.name = "Idle", .transitions = {{.destination = "Group"}, {.exit = true}}}};
    // States and machines share one set of names per layer, so the machine "Inside" clashes with
    // the state inside "Group". The default of "Group" names a state that exists, but outside that
    // machine. The last two machines have nothing to play.
    base.stateMachines = {{.name = "Group",
                           .defaultState = "Idle",
                           .states = {{.name = "Inside", .transitions = {{.exit = true}}}}},
                          {.name = "Inside"},
                          {.name = "Empty"}};
    controller->layers = {base};
    EXPECT_THAT(controller->Problems(),
                ElementsAre("the state machine 'Inside' is declared twice in layer 'Base'",
                            "the transition from 'Idle' leaves through an exit but is in no state machine in layer 'Base'",
                            "the default state 'Idle' is not in the state machine 'Group' in layer 'Base'",
                            "the state machine 'Inside' has no states in layer 'Base'",
                            "the state machine 'Empty' has no states in layer 'Base'"))
        << "a destination or default may name a machine; an exit inside one is sound";

    // The layer's default names the machine: it starts at the machine's first state.
    Animator* animator = SceneObject::Create("Cat")->AddComponent<Animator>();
    // The default of "Group" is unusable, so entry falls back to its first state, "Inside".
    animator->SetController(controller);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Inside"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base.Group.Inside")) << "the path names the machine";
}

} // namespace AnimatorTests
