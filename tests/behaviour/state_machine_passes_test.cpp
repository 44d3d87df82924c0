/*
 * Drives a state machine by hand-delivered engine hooks and by whole frames, and checks which
 * actions hear the animation and GUI passes and in what order. The recorders append "tag:pass" to
 * one shared journal, so the expected lists fix the order across states too: the any state's
 * action comes before those of Idle. The journal is emptied between phases so that a list covers
 * one phase alone.
 */
#include "graph_fixture.h"

#include "engine/core/component_events.h"
#include "engine/reflection/registration.h"

#include <gtest/gtest.h>

namespace PassTests {

using namespace BehaviourTests;
using Journal_t = std::vector<std::string>;

// Records the animation and GUI passes too.
class PassRecorder : public RecordingAction {
    // Lets RTTR see the derived type; without it an instance would be reported as its base.
    RTTR_ENABLE(RecordingAction)
public:
    void OnAnimatorIK(int layer) override { Note("IK " + std::to_string(layer)); }
    void OnAnimatorMove() override { Note("Move"); }
    void OnImmediateGui() override { Note("Gui"); }

private:
    void Note(const std::string& pass) { TestSupport::Journal().push_back(tag + ":" + pass); }
};

class StateMachinePassesTest : public GraphTest {
protected:
    // Any (action "any") and the default state Idle (actions "idle", "off" disabled and
    // "done", finished at its entry).
    StateMachine::StateMachineBehaviour* Start(bool start = true)
    {
        StateMachine::StateMachine* graph = Graph();
        AddAction<PassRecorder>(AddAny(graph), "any");
        StateMachine::State* idle = AddState(graph, "Idle", true);
        AddAction<PassRecorder>(idle, "idle");
        // No expected list names "off", so a pass that reached a disabled action would show as an
        // extra line.
        AddAction<PassRecorder>(idle, "off")->enabled = false;
        AddAction<PassRecorder>(idle, "done")->finishOnEnter = true;
        return Run(graph, start);
    }
};

TEST_F(StateMachinePassesTest, TheAnimationPassesReachBothStatesBeforeAnyEntry)
{
    StateMachine::StateMachineBehaviour* runner = Start();
    Engine::SceneObject& cat = *runner->sceneObject();
    // No step has run yet, so "done" is not finished and still hears both passes.
    Engine::DeliverHook(cat, &Engine::Component::OnAnimatorMove);
    Engine::DeliverHook(cat, &Engine::Component::OnAnimatorIK, 2);
    EXPECT_EQ(Journal(), (Journal_t{"any:Move", "idle:Move", "done:Move", "any:IK 2", "idle:IK 2", "done:IK 2"}));

    // Once entered, an action finished at its entry gets no pass until its state is left.
    Step();
    Journal().clear();
    Engine::DeliverHook(cat, &Engine::Component::OnAnimatorIK, 0);
    EXPECT_EQ(Journal(), (Journal_t{"any:IK 0", "idle:IK 0"}));
}

TEST_F(StateMachinePassesTest, TheGuiPassFollowsTheStepInEveryFrame)
{
    Start();
    Step();
    // "done" has its Enter but no Gui line: it finished earlier in the same frame.
    EXPECT_EQ(Journal(), (Journal_t{"any:Enter", "idle:Enter", "done:Enter", "any:Gui", "idle:Gui"}));
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Update", "idle:Update", "any:Gui", "idle:Gui"}));
}

TEST_F(StateMachinePassesTest, APausedRunnerPassesNothingOn)
{
    StateMachine::StateMachineBehaviour* runner = Start(false);
    Step();
    Engine::DeliverHook(*runner->sceneObject(), &Engine::Component::OnAnimatorMove);
    EXPECT_TRUE(Journal().empty());

    // Enabled and disabled again with no step between, so not even an Enter may be recorded.
    runner->EnableStateMachine();
    runner->DisableStateMachine(true);
    Engine::DeliverHook(*runner->sceneObject(), &Engine::Component::OnAnimatorIK, 1);
    Step();
    EXPECT_TRUE(Journal().empty());
}

} // namespace PassTests

RTTR_REGISTRATION
{
    Engine::Reflection::Class<PassTests::PassRecorder>("PassTests.PassRecorder");
}
