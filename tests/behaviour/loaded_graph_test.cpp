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
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(LoadedGraphTest, AGraphLoadedByNameIsRepairedAndRuns)
{
    auto* graph = Engine::Resources::Load<StateMachine::StateMachine>("Doze");
    ASSERT_NE(graph, nullptr);
    for (const auto& m : log_.Messages()) ADD_FAILURE() << m.message;
    EXPECT_EQ(graph->root.Get(), graph);
    ASSERT_EQ(graph->states.size(), 3u);
    EXPECT_TRUE(graph->states[1]->hideFlags() & Engine::HideInHierarchy);
    EXPECT_FALSE(graph->states[1]->actions[0]->hideFlags() & Engine::HideInHierarchy);

    StateMachine::StateMachineBehaviour* runner = Run(graph);
    Step();
    EXPECT_EQ(runner->currentState->name(), "DozeSleep");
    runner->executingStateMachine->SetParameter("Rested", true);
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"snore:Update", "rested:Validate", "snore:Exit", "rested:CondExit"}));
    EXPECT_EQ(runner->currentState->name(), "DozeAwake");
    EXPECT_EQ(runner->executingStateMachine->name(), "Doze");
    // The shared asset keeps its values.
    EXPECT_FALSE(static_cast<StateMachine::BoolParameter*>(graph->GetPrameter("Rested"))->value);
}

TEST_F(LoadedGraphTest, ValueActionsReadTheirAuthoredFieldsAndInputsOfTheirBases)
{
    auto* graph = Engine::Resources::Load<StateMachine::StateMachine>("Tide");
    ASSERT_NE(graph, nullptr);
    for (const auto& m : log_.Messages()) ADD_FAILURE() << m.message;
    StateMachine::StateMachineBehaviour* runner = Run(graph);
    auto value = [runner](const char* name) {
        return static_cast<StateMachine::FloatParameter*>(runner->executingStateMachine->GetPrameter(name))->Value();
    };
    Step(0.25f);
    EXPECT_EQ(value("Level"), 0.0f);
    EXPECT_EQ(value("Mirror"), 0.0f);
    for (int frame = 1; frame <= 4; ++frame) {
        Step(0.25f);
        EXPECT_GT(value("Level"), 0.0f);
        EXPECT_EQ(value("Mirror"), value("Level")) << "every frame, after the curve";
    }
    EXPECT_EQ(value("Level"), 4.0f);
    auto* rise = dynamic_cast<StateMachine::Action::AnimateFloat*>(runner->currentState->actions[0].Get());
    ASSERT_NE(rise, nullptr);
    EXPECT_TRUE(rise->finished);
    EXPECT_FALSE(runner->currentState->actions[1]->finished);
}

} // namespace
