/*
 * Checks the conditions that read a NavMeshAgent, on the navigation mesh set up by the base
 * fixture. OnEnter looks for the object and its agent, and Validate then reads the agent's present
 * state, so the tests take a Step after SetDestination before they ask about path or distance. An
 * agent missing at entry disables the condition, which then no longer blocks its transition,
 * whereas an agent lost after entry makes the answer false.
 */
#include "condition_fixture.h"

#include "../nav_agent_fixture.h"
#include "behaviour/conditions/condition_inputs.h"
#include "behaviour/conditions/navigation_conditions.h"
#include "behaviour/state_transition.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Condition;
using StateMachine::BoolParameter;
using StateMachine::FloatParameter;
using StateMachine::ObjectParameter;

class NavigationConditionTest : public OnNavMesh<ConditionTest> {
protected:
    // The name "Walker" is there for the null warning, which quotes the parameter's name and not
    // its field.
    static Engine::Handle<ObjectParameter> Holding(Engine::Object* object)
    {
        auto parameter = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(object));
        parameter->parameterName = "Walker";
        return parameter;
    }
    // The builders here return the concrete type, so a test can keep it; where a table needs the
    // base class, the pointer converts by itself. OnEnter is again left to the caller.
    static HasPath* PathTest(Engine::Object* on, bool equals)
    {
        auto* condition = Make<HasPath>();
        condition->sceneObject = Holding(on);
        condition->equals = Constant<BoolParameter>(equals);
        return condition;
    }
    static IsOnOffMeshLink* LinkTest(Engine::Object* on, bool equals)
    {
        auto* condition = Make<IsOnOffMeshLink>();
        condition->sceneObject = Holding(on);
        condition->equals = Constant<BoolParameter>(equals);
        return condition;
    }
    // The comparer is stored unchecked, which lets a test pass a number outside the enumeration.
    static GetRemainingDistance* RemainingTest(Engine::Object* on, FloatComparer comparer, float value)
    {
        auto* condition = Make<GetRemainingDistance>();
        condition->sceneObject = Holding(on);
        condition->comparer = comparer;
        condition->value = Constant<FloatParameter>(value);
        return condition;
    }
    // An empty string stands for an empty log, so a missing message fails the comparison instead
    // of reading from an empty vector.
    std::string LastMessage() const
    {
        const std::vector<Engine::LogMessage> messages = log_.Messages();
        return messages.empty() ? std::string() : messages.back().message;
    }
};

TEST_F(NavigationConditionTest, TheEntryChecksSwitchOffWithTheirWarnings)
{
    using Factory = std::function<StateCondition*(Engine::Object*)>;
    // The conditions differ in type and arguments, and the lambdas hide that, so one loop can put
    // each through the same three objects.
    const Factory factories[] = {
        [](Engine::Object* o) { return PathTest(o, true); },
        [](Engine::Object* o) { return LinkTest(o, true); },
        [](Engine::Object* o) { return RemainingTest(o, FloatComparer::Less, 1.0f); },
    };
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain");
    Engine::NavMeshAgent* agent = Walker({-8, 0, 8});
    for (const Factory& make : factories) {
        StateCondition* missingObject = make(nullptr);
        const std::string type = ConditionTypeName(*missingObject);
        missingObject->OnEnter();
        EXPECT_FALSE(missingObject->enabled) << type;
        EXPECT_EQ(LastMessage(), "SceneObject paramter Walker in condition " + type + " is null. Condition disabled!");

        // The object is there but has no agent, so this reaches the second check and its different
        // message.
        StateCondition* missingAgent = make(plain);
        missingAgent->OnEnter();
        EXPECT_FALSE(missingAgent->enabled) << type;
        EXPECT_EQ(LastMessage(), "Missing Component! " + type +
                                     " requires the NavMeshAgent component on the SceneObject. Condition disabled!");
        EXPECT_EQ(log_.Messages().back().type, Engine::LogType::Warning);

        // With a real agent, the same factory must give a condition that stays enabled.
        StateCondition* found = make(agent->sceneObject());
        found->OnEnter();
        EXPECT_TRUE(found->enabled) << type;
    }
    EXPECT_EQ(ConditionTypeName(*Make<HasPath>()), "StateMachine.Condition.HasPath");
    EXPECT_EQ(ConditionTypeName(*Make<IsOnOffMeshLink>()), "StateMachine.Condition.IsOnOffMeshLink");
    EXPECT_EQ(ConditionTypeName(*Make<GetRemainingDistance>()), "StateMachine.Condition.GetRemainingDistance");
}

// A disabled condition does not hold its transition back, so the runner circles between Waiting
// and Away although no path exists. Each return to Waiting runs the entry check again and warns
// again.
TEST_F(NavigationConditionTest, HasPathWithoutAnAgentWarnsAtEachEntryAndLetsItsTransitionFire)
{
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain");
    StateMachine::StateMachine* graph = Graph();
    AddAny(graph);
    StateMachine::State* waiting = AddState(graph, "Waiting", true);
    StateMachine::State* away = AddState(graph, "Away");
    Attach(AddTransition(waiting, away), PathTest(plain, true));
    // This condition lets the runner return, and its "Back:CondEnter" line in the journal marks
    // each arrival in Away.
    AddCondition(AddTransition(away, waiting), "Back", true);

    AddAction(waiting, "Waiting");
    StateMachine::StateMachineBehaviour* runner = Run(graph);
    Frames(8);
    // The loops below add the result of a comparison, which counts as 1 for a matching line and 0
    // for another.
    int entries = 0, aways = 0;
    for (const std::string& line : Journal())
        entries += line == "Waiting:Enter";
    for (const std::string& line : Journal())
        aways += line == "Back:CondEnter";
    // Only warnings with the component text are counted, so an unrelated message cannot make up
    // for a missing one.
    int warnings = 0;
    for (const Engine::LogMessage& message : log_.Messages())
        warnings += message.type == Engine::LogType::Warning &&
                    message.message.find("requires the NavMeshAgent component") != std::string::npos;
    // A lower bound is enough to prove that the runner keeps circling, without tying the test to
    // the exact number of steps per round.
    EXPECT_GE(entries, 3);
    EXPECT_GE(aways, 3) << "the disabled condition no longer holds its transition back";
    // Exactly one warning per entry: fewer would mean that a disabled condition skips its check,
    // more that it also warns while the state runs.
    EXPECT_EQ(warnings, entries);
    EXPECT_FALSE(CopiedCondition<HasPath>(runner, "Waiting")->enabled);
}

TEST_F(NavigationConditionTest, HasPathAndTheRemainingDistanceFollowTheAgent)
{
    Engine::NavMeshAgent* agent = Walker({-8, 0, 8});
    HasPath* hasPath = PathTest(agent->sceneObject(), true);
    HasPath* hasNoPath = PathTest(agent->sceneObject(), false);
    GetRemainingDistance* lessThanOne = RemainingTest(agent->sceneObject(), FloatComparer::Less, 1.0f);
    // The list names the base class because the pointers have different types, from which no
    // common element type could be deduced.
    for (StateCondition* condition : std::initializer_list<StateCondition*>{hasPath, hasNoPath, lessThanOne})
        condition->OnEnter();
    // No destination is set yet, so there is no path and the remaining distance reads 0, which is
    // less than 1.
    EXPECT_FALSE(hasPath->Validate());
    EXPECT_TRUE(hasNoPath->Validate());
    EXPECT_TRUE(lessThanOne->Validate()) << "0 without a path";

    // The goal lies 6 units along x from the start, so after one step the distance is still far
    // above 1 and the three answers are reversed.
    agent->SetDestination({-2, 0, 8});
    Step();
    EXPECT_TRUE(hasPath->Validate());
    EXPECT_FALSE(hasNoPath->Validate());
    EXPECT_FALSE(lessThanOne->Validate());

    Engine::Object::DestroyImmediate(agent);
    EXPECT_FALSE(hasPath->Validate()) << "an agent gone after the entry";
    // An agent that is gone is not the same as an agent without a path, so the condition that asks
    // for no path must be false as well.
    EXPECT_FALSE(hasNoPath->Validate());
}

TEST_F(NavigationConditionTest, TheRemainingDistanceComparesStrictlyOnly)
{
    Engine::NavMeshAgent* agent = Walker({-8, 0, 8});
    agent->SetDestination({-2, 0, 8});
    Step();
    // The distance is read once and used again as a limit below. Compared with the very same
    // number, Equal, LessOrEqual and GreaterOrEqual would ordinarily be true, so their false is a
    // real result.
    const float remaining = agent->remainingDistance();
    // The rows with 3 and 10 need a distance between the two, so the test stops here if it is not
    // about 6. The tolerance leaves room for the step already taken.
    ASSERT_NEAR(remaining, 6.0f, 0.2f);
    struct Case {
        FloatComparer comparer;
        float value;
        bool holds;
    };
    // At about 6, Less 10 and Greater 3 hold. The inclusive comparers never do, whatever the
    // value, and a comparer outside the enumeration gives false too.
    const Case cases[] = {
        {FloatComparer::Less, 10.0f, true},          {FloatComparer::Less, 3.0f, false},
        {FloatComparer::Greater, 3.0f, true},        {FloatComparer::Greater, 10.0f, false},
        {FloatComparer::Equal, remaining, false},    {FloatComparer::NotEqual, 3.0f, false},
        {FloatComparer::LessOrEqual, 10.0f, false},  {FloatComparer::LessOrEqual, remaining, false},
        {FloatComparer::GreaterOrEqual, 3.0f, false}, {FloatComparer::GreaterOrEqual, remaining, false},
        {static_cast<FloatComparer>(9), 3.0f, false},
    };
    for (const Case& c : cases) {
        // No Step is taken inside the loop, so the agent stays where it is and `remaining` remains
        // its exact distance.
        GetRemainingDistance* condition = RemainingTest(agent->sceneObject(), c.comparer, c.value);
        condition->OnEnter();
        EXPECT_EQ(condition->Validate(), c.holds)
            << "comparer " << static_cast<int>(c.comparer) << " value " << c.value;
    }
}

TEST_F(NavigationConditionTest, IsOnOffMeshLinkHoldsWhileTheAgentWaitsOnTheLink)
{
    Engine::NavMeshAgent* agent = Walker({2, 0, 5});
    // With automatic crossing off, the agent waits on the link until it is told to go on.
    // Otherwise it might cross before the conditions are asked.
    agent->autoTraverseOffMeshLink = false;
    IsOnOffMeshLink* onLink = LinkTest(agent->sceneObject(), true);
    IsOnOffMeshLink* offLink = LinkTest(agent->sceneObject(), false);
    onLink->OnEnter();
    offLink->OnEnter();
    agent->SetDestination({0, 0, 20});
    Step();
    // After one step the agent is still walking towards the link, so the two opposite conditions
    // must already give opposite answers.
    EXPECT_FALSE(onLink->Validate());
    EXPECT_TRUE(offLink->Validate());
    // How many steps the walk takes is not fixed, so the test steps until the agent reports the
    // link, and ends here if that never happens.
    ASSERT_GT(StepUntil([&] { return agent->isOnOffMeshLink(); }), 0);
    EXPECT_TRUE(onLink->Validate());
    EXPECT_FALSE(offLink->Validate());
    // Completing the link takes effect at once: the condition is false without another Step.
    agent->CompleteOffMeshLink();
    EXPECT_FALSE(onLink->Validate());
}

} // namespace
