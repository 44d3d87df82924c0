/*
 * Checks which callbacks an animator makes on the behaviours attached to states and state
 * machines, and in what order. A journaling behaviour writes one line per callback into a shared
 * journal, a nested controller built in code gives it states and machines to sit on, and the tests
 * set a trigger, step the animator and compare the lines. Reading the changes through the fixture
 * also empties the journal, so the next comparison starts from there. The journal and the list of
 * entered copies are shared between tests, which is why the fixture clears both during set-up.
 */
#include "animator_fixture.h"

#include "engine/animation/animator_layer.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/content.h"
#include "engine/reflection/registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes "<label>:<callback>" to the journal; counts its own enters, so copies show apart.
class JournalBehaviour : public StateMachineBehaviour {
    // Makes the class and its base known to RTTR, so that the real type can be found through a
    // pointer to the base.
    RTTR_ENABLE(StateMachineBehaviour)
public:
    std::string label;
    // Run-time state, left out of the registration below. The label and setIK are authored values
    // and have to reach the copies.
    int enters = 0;
    bool setIK = false;
    Vector3 ikRead = Vector3::zero;
    Vector3 rootRead = Vector3::zero;

    // Every copy that was entered, in order.
    static std::vector<JournalBehaviour*>& Entered()
    {
        // One list for all copies. It holds plain pointers and owns nothing, so it has to be
        // cleared before a later test could read entries left by an earlier one.
        static std::vector<JournalBehaviour*> entered;
        return entered;
    }

    void Note(const char* what) { TestSupport::Journal().push_back(label + ":" + what); }
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override
    {
        ++enters;
        // A copy that is entered twice is listed twice, which lets a test compare two entries for
        // identity.
        Entered().push_back(this);
        Note("enter");
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Note("update"); }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { Note("exit"); }
    void OnStateMove(Animator& animator, const AnimatorStateInfo&, int) override
    {
        // Read inside the callback, to record which root position a move callback gets to see.
        rootRead = animator.rootPosition();
        Note("move");
    }
    void OnStateIK(Animator& animator, const AnimatorStateInfo&, int) override
    {
        // Only the write depends on setIK and on the pass; the read below runs in every IK
        // callback.
        if (setIK && animator.inIKPass())
            animator.SetIKPosition(AvatarIKGoal::RightHand, Vector3(1, 2, 3));
        ikRead = animator.GetIKPosition(AvatarIKGoal::RightHand);
        Note("ik");
    }
    void OnStateMachineEnter(Animator&, const AnimatorStateInfo&, int) override { Note("machineEnter"); }
    void OnStateMachineExit(Animator&, const AnimatorStateInfo&, int) override { Note("machineExit"); }
};

} // namespace

// Makes the label and the IK switch reachable by reflection. The controller file test expects
// labels that no code here assigns, so they have to arrive with the loaded asset.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    Class<JournalBehaviour>("Tests.JournalBehaviour")
        .Field("label", &JournalBehaviour::label)
        .Field("setIK", &JournalBehaviour::setIK);
}

namespace AnimatorTests {
namespace {

Handle<StateMachineBehaviour> Journaling(const std::string& label, bool setIK = false)
{
    // This is the authored object. Animators call copies of it, so its own counter should stay at
    // 0.
    auto* behaviour = DataAsset::Create<JournalBehaviour>();
    behaviour->label = label;
    behaviour->setIK = setIK;
    return behaviour;
}

// Idle -> "Go" -> the machine Sub (entered at A); A -> "Deeper" -> the machine Inner (B);
// B -> "Out" leaves Inner, which leaves Sub, which goes to Idle. Idle -> "Self" fades into
// itself. Moves and IK only where the journal asks for them.
AnimatorController* MakeNestedController(bool ik = false)
{
    auto* controller = DataAsset::Create<AnimatorController>();
    controller->SetName("Nested");
    controller->parameters = {{.name = "Go", .type = AnimatorParameterType::Trigger},
                              {.name = "Deeper", .type = AnimatorParameterType::Trigger},
                              {.name = "Out", .type = AnimatorParameterType::Trigger},
                              {.name = "Self", .type = AnimatorParameterType::Trigger},
                              {.name = "Forward", .type = AnimatorParameterType::Float}};
    // Builds a transition that fires on one trigger. With a duration of 0 it is a cut, and the
    // enter and exit callbacks fall into the same step.
    const auto on = [](const char* trigger, const char* to, float duration) {
        return AnimatorTransition{.destination = to, .conditions = {{trigger, AnimatorConditionMode::If, 0.0f}},
                                  .duration = duration};
    };
    // Has no destination of its own: Inner answers with its unconditional exit and Sub with its
    // transition to Idle, so a single "Out" crosses both machines in one step.
    AnimatorTransition out{.exit = true, .conditions = {{"Out", AnimatorConditionMode::If, 0.0f}}, .duration = 0.0f};
    // Names no default state and is still entered at B, the only state it has.
    AnimatorStateMachine inner{.name = "Inner",
                               .states = {{.name = "B", .transitions = {out}, .behaviours = {Journaling("B")}}},
                               .transitions = {{.exit = true}},
                               .behaviours = {Journaling("Inner")}};
    // The machines are built from the inside out, because each is passed by value into the one
    // around it; a later change to inner would not show up here.
    AnimatorStateMachine sub{.name = "Sub",
                             .defaultState = "A",
                             .states = {{.name = "A", .transitions = {on("Deeper", "Inner", 0.0f)},
                                         .behaviours = {Journaling("A")}}},
                             .stateMachines = {inner},
                             .transitions = {{.destination = "Idle", .duration = 0.0f}},
                             .behaviours = {Journaling("Sub")}};
    AnimatorControllerLayer base{.name = "Base", .ikPass = ik, .defaultState = "Idle"};
    // Idle takes its forward speed from the "Forward" parameter, which is how the IK and move test
    // makes the root travel.
    base.states = {{.name = "Idle",
                    .locomotion = {"Forward", ""},
                    .transitions = {on("Go", "Sub", 0.0f), on("Self", "Idle", 0.1f)},
                    .behaviours = {Journaling("Idle", ik)}}};
    base.stateMachines = {sub};
    controller->layers = {base};
    // A non-fatal check: a controller with problems fails the calling test but is still returned.
    EXPECT_TRUE(controller->Problems().empty());
    return controller;
}

class StateBehaviourTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        TestSupport::Journal().clear();
        JournalBehaviour::Entered().clear();
        cat_ = SceneObject::Create("Cat");
        animator_ = cat_->AddComponent<Animator>();
    }
    // Must be called, or a controller set directly, before a step can enter a state. The flag
    // switches on both the layer's IK pass and the goal written by Idle's behaviour.
    void Bind(bool ik = false) { animator_->SetController(MakeNestedController(ik)); }
    // The journal without the per-frame callbacks.
    static std::vector<std::string> Changes()
    {
        std::vector<std::string> changes;
        for (const std::string& line : TestSupport::Journal())
            if (!line.ends_with(":update") && !line.ends_with(":move") && !line.ends_with(":ik"))
                changes.push_back(line);
        // Clears the filtered lines as well, so a test that wants the per-frame callbacks has to
        // read the journal before calling this.
        TestSupport::Journal().clear();
        return changes;
    }
    std::string Current() const
    {
        // State info can only be asked whether it matches a name, so the known states are tried in
        // turn; "?" stands for a state outside this list.
        for (const char* name : {"Idle", "A", "B"})
            if (animator_->GetCurrentAnimatorStateInfo(0).IsName(name))
                return name;
        return "?";
    }

    SceneObject* cat_ = nullptr;
    Animator* animator_ = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(StateBehaviourTest, SubStateMachinesAreEnteredThroughTheirDefaultAndLeftThroughTheirExit)
{
    Bind();
    Step();
    EXPECT_EQ(Changes(), (Lines{"Idle:enter"})) << "the default state begins at the first advance";

    animator_->SetTrigger("Go");
    Step();
    EXPECT_EQ(Current(), "A");
    // A machine's behaviours also receive the state callbacks of the states inside it. Sub
    // therefore appears twice: once for being entered as a machine and once for A's enter.
    EXPECT_EQ(Changes(), (Lines{"Sub:machineEnter", "A:enter", "Sub:enter", "Idle:exit"}))
        << "machine enter before the state's enter; the state's own behaviours before its machine's";

    animator_->SetTrigger("Deeper");
    Step();
    EXPECT_EQ(Current(), "B");
    // Sub contains both A and B, so it sees B's enter and A's exit. Entering Sub again would show
    // as "Sub:machineEnter".
    EXPECT_EQ(Changes(), (Lines{"Inner:machineEnter", "B:enter", "Inner:enter", "Sub:enter", "A:exit", "Sub:exit"}))
        << "innermost machine out; Sub is not re-entered";

    animator_->SetTrigger("Out");
    Step();
    EXPECT_EQ(Current(), "Idle") << "B leaves Inner, whose exit leaves Sub, whose transition goes to Idle";
    // Idle sits directly on the layer, so its enter gives one line, while B's exit is passed
    // outwards to B, Inner and Sub.
    EXPECT_EQ(Changes(),
              (Lines{"Inner:machineExit", "Sub:machineExit", "Idle:enter", "B:exit", "Inner:exit", "Sub:exit"}))
        << "leaving a machine calls its exit before the next state's enter";
}

TEST_F(StateBehaviourTest, CrossFadeEntersTheNextStateAtItsStartAndExitsThePreviousAtItsEnd)
{
    Bind();
    Step();
    // Drops the first enter, so that the journal holds nothing but the fade.
    Changes();
    animator_->SetTrigger("Self");
    // Half of the 0.1 s fade, so the transition is still under way when it is checked.
    Step(0.05f);
    ASSERT_TRUE(animator_->IsInTransition(0));
    // The fade leads from Idle to Idle, so both sides write the same label and each per-frame
    // callback appears twice.
    EXPECT_EQ(TestSupport::Journal(), (Lines{"Idle:enter", "Idle:update", "Idle:update", "Idle:move", "Idle:move"}))
        << "enter at the start; both states update and move, the previous one first";
    TestSupport::Journal().clear();
    Step(0.05f);
    // 0.05 + 0.05 + 0.06 = 0.16 s, clearly past the end of the fade and not right on it.
    Step(0.06f);
    EXPECT_FALSE(animator_->IsInTransition(0));
    EXPECT_EQ(Changes(), (Lines{"Idle:exit"})) << "the exit once the fade has ended";
}

TEST_F(StateBehaviourTest, EachAnimatorCallsCopiesOfItsOwn)
{
    AnimatorController* controller = MakeNestedController();
    animator_->SetController(controller);
    Animator* other = SceneObject::Create("Other")->AddComponent<Animator>();
    other->SetController(controller);
    Step();
    // Playing the state that is already current starts it again, which gives this animator's copy
    // a second enter and an exit.
    other->Play("Idle");
    Step();

    auto* authored = dynamic_cast<JournalBehaviour*>(controller->layers[0].states[0].behaviours[0].Get());
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->enters, 0) << "the authored behaviour is never called";
    EXPECT_EQ(Changes(), (Lines{"Idle:enter", "Idle:enter", "Idle:enter", "Idle:exit"}));
    const std::vector<JournalBehaviour*>& entered = JournalBehaviour::Entered();
    ASSERT_EQ(entered.size(), 3u);
    EXPECT_NE(entered[0], authored);
    EXPECT_NE(entered[0], entered[1]) << "one copy per animator";
    // The other animator's first enter and the one caused by Play land on the same copy.
    EXPECT_EQ(entered[1], entered[2]);
    EXPECT_EQ(entered[0]->enters, 1);
    EXPECT_EQ(entered[1]->enters, 2) << "a copy's fields belong to its animator";
    EXPECT_EQ(entered[1]->label, "Idle");
}

TEST_F(StateBehaviourTest, IKCallbacksRunInsideTheLayersIKPassAndMovesReadTheRoot)
{
    Bind(true);
    cat_->transform()->SetPosition(Vector3(4, 0, 0));
    animator_->SetFloat("Forward", 60.0f);
    Step();
    EXPECT_FALSE(log_.Contains(LogType::Warning, "only inside an IK pass"));
    // The goal set during the pass can still be read after the step.
    EXPECT_EQ(animator_->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));
    EXPECT_EQ(TestSupport::Journal(), (Lines{"Idle:enter", "Idle:update", "Idle:move", "Idle:ik"}));
    ASSERT_EQ(JournalBehaviour::Entered().size(), 1u);
    const JournalBehaviour& copy = *JournalBehaviour::Entered().front();
    EXPECT_EQ(copy.ikRead, Vector3(1, 2, 3));
    // 4 is the x position set above and 1 the distance travelled in z, so the move callback
    // already sees this frame's root motion.
    EXPECT_EQ(copy.rootRead, Vector3(4, 0, 1)) << "1/60 s at 60 units/s along forward";
}

// Behaviours are written inline on states and machines of the controller file.
TEST_F(StateBehaviourTest, AControllerFileCarriesBehavioursOnStatesAndMachines)
{
    Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/animation_behaviours");
    auto* controller = Resources::Load<AnimatorController>("JournaledAnimator");
    // Put back before the first ASSERT: a failing one returns from the test at once and would
    // leave the test data folder as the root for later tests.
    Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->Problems().empty());
    EXPECT_EQ(log_.Count(LogType::Error) + log_.Count(LogType::Warning), 0);
    animator_->SetController(controller);
    Step();
    animator_->SetTrigger("Go");
    Step();
    EXPECT_EQ(Changes(), (Lines{"Idle:enter", "Group:machineEnter", "Inside:enter", "Group:enter", "Idle:exit"}));
}

} // namespace
} // namespace AnimatorTests
