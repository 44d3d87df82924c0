/*
 * Loads state machine graphs by name from the test content folder, runs them frame by frame and
 * checks that their authored nodes, references and values arrive intact. The fixture points the
 * content root at the test data before a graph is loaded. A test then inspects the loaded asset,
 * hands it to Run and advances it with Step, the first of which brings the runner into its
 * starting state. The runner works on its own machine, executingStateMachine, so parameters are
 * changed and read there while the loaded asset stays as authored.
 */
#include "graph_fixture.h"

#include "behaviour/actions/random_actions.h"
#include "behaviour/float_parameter.h"
#include "engine/core/content.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;

// A graph authored as data assets, each in its own file, loaded by name.
class LoadedGraphTest : public GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/behaviour/content");
    }
    // The content root is static state that outlives the fixture, so it is set back for whatever
    // runs next.
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(LoadedGraphTest, AGraphLoadedByNameIsRepairedAndRuns)
{
    auto* graph = Engine::Resources::Load<StateMachine::StateMachine>("Doze");
    ASSERT_NE(graph, nullptr);
    // A message logged by this point fails the test, so loading and repairing have to be silent.
    // The message text goes into the failure.
    for (const auto& m : log_.Messages()) ADD_FAILURE() << m.message;
    EXPECT_EQ(graph->root.Get(), graph);
    ASSERT_EQ(graph->states.size(), 3u);
    // States carry the hide flag after loading, while the actions inside them do not.
    EXPECT_TRUE(graph->states[1]->hideFlags() & Engine::HideInHierarchy);
    EXPECT_FALSE(graph->states[1]->actions[0]->hideFlags() & Engine::HideInHierarchy);

    StateMachine::StateMachineBehaviour* runner = Run(graph);
    Step();
    EXPECT_EQ(runner->currentState->name(), "DozeSleep");
    runner->executingStateMachine->SetParameter("Rested", true);
    // Drops what was recorded on entry, so that the journal below covers just the frame in which
    // the transition is taken.
    Journal().clear();
    Step();
    // The order matters: the action updates before the transition is tested, and the state's
    // actions exit before the condition does.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"snore:Update", "rested:Validate", "snore:Exit", "rested:CondExit"}));
    EXPECT_EQ(runner->currentState->name(), "DozeAwake");
    EXPECT_EQ(runner->executingStateMachine->name(), "Doze");
    // The shared asset keeps its values.
    EXPECT_FALSE(static_cast<StateMachine::BoolParameter*>(graph->GetPrameter("Rested"))->value);
}

// The same graph as one file: every node inline, parameter fields by their fields alone,
// transitions naming states by id.
TEST_F(LoadedGraphTest, AGraphWrittenAsOneFileLoadsByNameAndRuns)
{
    auto* graph = Engine::Resources::Load<StateMachine::StateMachine>("Nap");
    ASSERT_NE(graph, nullptr);
    for (const auto& m : log_.Messages()) ADD_FAILURE() << m.message;
    ASSERT_EQ(graph->states.size(), 3u);
    auto* bed = dynamic_cast<StateMachine::ObjectParameter*>(graph->GetPrameter("Bed"));
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->value.Get(), Engine::Resources::Load<Engine::DataAsset>("GlobalSpot")) << "an object value names an asset";
    StateMachine::State* sleep = graph->states[1].Get();
    StateMachine::State* awake = graph->states[2].Get();
    ASSERT_NE(sleep, nullptr);
    ASSERT_NE(awake, nullptr);
    EXPECT_EQ(sleep->name(), "sleep") << "a state written without a name is named by its id";
    EXPECT_EQ(awake->name(), "Awake");
    EXPECT_TRUE(sleep->hideFlags() & Engine::HideInHierarchy);
    ASSERT_EQ(sleep->transitions.size(), 1u);
    EXPECT_EQ(sleep->transitions[0]->toState.Get(), awake) << "named by id, written after the transition";
    EXPECT_EQ(sleep->transitions[0]->fromState.Get(), sleep) << "by default the state that holds it";
    auto* snore = dynamic_cast<RecordingAction*>(sleep->actions[0].Get());
    ASSERT_NE(snore, nullptr);
    ASSERT_NE(snore->amount.Get(), nullptr);
    // The field must load as a reference. As a constant it would ignore "Energy" and give its own
    // value.
    EXPECT_FALSE(snore->amount->isConstant);
    EXPECT_EQ(snore->amount->reference, "Energy");

    StateMachine::StateMachineBehaviour* runner = Run(graph);
    Step();
    EXPECT_EQ(runner->currentState->name(), "sleep");
    RecordingAction* running = CopiedAction(runner, "snore");
    ASSERT_NE(running, nullptr);
    // Read on the running copy of the action, where the reference to "Energy" is resolved during
    // the read.
    EXPECT_FLOAT_EQ(running->amount->Value(), 0.2f);
    EXPECT_EQ(running->target->Value(), runner->sceneObject());
    runner->executingStateMachine->SetParameter("Rested", true);
    Step();
    EXPECT_EQ(runner->currentState->name(), "Awake");
}

TEST_F(LoadedGraphTest, ValueActionsReadTheirAuthoredFieldsAndInputsOfTheirBases)
{
    auto* graph = Engine::Resources::Load<StateMachine::StateMachine>("Tide");
    ASSERT_NE(graph, nullptr);
    for (const auto& m : log_.Messages()) ADD_FAILURE() << m.message;
    StateMachine::StateMachineBehaviour* runner = Run(graph);
    // Reads from the running machine, since the asset's values do not move. The cast is unchecked,
    // so the name must belong to an existing float parameter.
    auto value = [runner](const char* name) {
        return static_cast<StateMachine::FloatParameter*>(runner->executingStateMachine->GetPrameter(name))->Value();
    };
    Step(0.25f);
    EXPECT_EQ(value("Level"), 0.0f);
    EXPECT_EQ(value("Mirror"), 0.0f);
    // Four frames of 0.25 s bring the time since entry to 1 s. Level equals Mirror within the same
    // frame only if the curve is written before it is copied.
    for (int frame = 1; frame <= 4; ++frame) {
        Step(0.25f);
        EXPECT_GT(value("Level"), 0.0f);
        EXPECT_EQ(value("Mirror"), value("Level")) << "every frame, after the curve";
    }
    EXPECT_EQ(value("Level"), 4.0f);
    auto* rise = dynamic_cast<StateMachine::Action::AnimateFloat*>(runner->currentState->actions[0].Get());
    ASSERT_NE(rise, nullptr);
    // The animation ends with its curve, while the copying action beside it stays unfinished and
    // keeps the state busy.
    EXPECT_TRUE(rise->finished);
    EXPECT_FALSE(runner->currentState->actions[1]->finished);
}

} // namespace
