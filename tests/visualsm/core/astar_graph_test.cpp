/*
 * Checks path finding over state machine graphs, from the public GetPath call down to the
 * neighbour lists and the priority queue beneath it. The tests build small graphs with the shared
 * builder and search them directly, without starting a machine. Since neighbours and ties depend
 * on the order in which transitions were added, the order of the build calls is part of several
 * expectations.
 */
#include "visualsm/machine_test.h"

#include "visualsm/core/astar.h"
#include "visualsm/core/astar_graph.h"
#include "visualsm/core/parameter_conditions.h"

#include <gtest/gtest.h>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using Qor::Graphs::GraphControllerExtension;
using Qor::Graphs::SerializedNode;
using Nodes = std::vector<SerializedNode*>;

class AstarGraphTest : public MachineTest {};

TEST_F(AstarGraphTest, PathsTakeTheFewestTransitionsWhateverTheirConditions)
{
    SerializedStateMachine* child = build.Machine(build.Root(), "Child");
    SerializedState* a = build.State(build.Root(), "A");
    SerializedState* b = build.State(build.Root(), "B");
    SerializedState* c = build.State(build.Root(), "C");
    SerializedState* inner = build.State(child, "Inner");
    build.Transition(a, a);
    build.Transition(a, b);
    build.Transition(b, c);
    SerializedTransition* muted = build.Transition(a, c);
    muted->mute = true; // the search follows next nodes, not Validate or Mute
    build.Transition(c, nullptr, child);

    Nodes path;
    GraphControllerExtension::GetPath(*build.Root(), path, a, inner);
    // The muted A->C still counts, so A, C, Inner with two transitions beats A, B, C, Inner with
    // three. The last step targets the machine Child and lands on Inner, its default state. The
    // loop from A to itself adds nothing.
    EXPECT_EQ(path, (Nodes{a, c, inner}));

    Nodes self;
    GraphControllerExtension::GetPath(*build.Root(), self, b, b);
    EXPECT_EQ(self, (Nodes{b}));

    // The list is filled beforehand to show that a failed search does not clear it. Inner has no
    // outgoing transition, so A cannot be reached.
    Nodes none{c, a};
    GraphControllerExtension::GetPath(*build.Root(), none, inner, a);
    EXPECT_EQ(none, (Nodes{a, c})); // no path: the list is only reversed
}

TEST_F(AstarGraphTest, TiesGoToTheFirstEnqueuedAndCyclesAreWalkedOnce)
{
    SerializedState* a = build.State(build.Root(), "A");
    SerializedState* b = build.State(build.Root(), "B");
    SerializedState* c = build.State(build.Root(), "C");
    SerializedState* d = build.State(build.Root(), "D");
    build.Transition(a, b);
    build.Transition(a, c);
    build.Transition(b, d);
    build.Transition(c, d);
    build.Transition(d, a);

    Nodes tie;
    GraphControllerExtension::GetPath(*build.Root(), tie, a, d);
    // A-B-D and A-C-D both take two transitions. B wins because its transition was added first;
    // swapping those two build calls would change the result.
    EXPECT_EQ(tie, (Nodes{a, b, d}));
    Nodes round;
    GraphControllerExtension::GetPath(*build.Root(), round, b, c);
    // D->A closes a cycle, and A leads back to B, the start. The search still ends, reaching C
    // through D and A.
    EXPECT_EQ(round, (Nodes{b, d, a, c}));
}

// Finding the next nodes asks a machine's entry transitions, and the one chosen is told it
// was taken: its trigger is spent by the query.
TEST_F(AstarGraphTest, APathIntoAMachineLandsOnItsEntryTargetAndSpendsTheTrigger)
{
    SerializedState* a = build.State(build.Root(), "A");
    SerializedStateMachine* sub = build.Machine(build.Root(), "Sub");
    // First takes the default slot, so a path that ends at Chosen must have come through the entry
    // transition and not through the default node.
    build.State(sub, "First");
    SerializedState* chosen = build.State(sub, "Chosen");
    auto* fire = build.Parameter("fire", Parameters::ParameterType::Trigger);
    auto* trigger = build.Condition<Conditions::Parameter::TriggerCondition>(build.Entry(sub, chosen), "fire");
    trigger->parameter.parameter = fire;
    build.Transition(a, nullptr, sub);

    // The trigger is set on the built controller itself, because the search runs on the built
    // graph and not on a running copy.
    build.Controller()->SetTrigger("fire");
    Nodes path;
    GraphControllerExtension::GetPath(*build.Root(), path, a, chosen);
    EXPECT_EQ(path, (Nodes{a, chosen}));
    EXPECT_FALSE(fire->Get<Parameters::Slot::Bool>());
}

TEST_F(AstarGraphTest, NeighboursAreKeptOnceWithTheirFirstTransition)
{
    SerializedState* a = build.State(build.Root(), "A");
    SerializedState* b = build.State(build.Root(), "B");
    SerializedTransition* first = build.Transition(a, b);
    build.Transition(a, b);
    std::map<SerializedNode*, Qor::Graphs::AstarNode*> dictionary;
    std::vector<std::unique_ptr<Qor::Graphs::AstarNode>> owned;
    // The map holds plain pointers to nodes that the vector of unique_ptr owns, so the vector has
    // to stay alive while the map is used.
    Qor::Graphs::AstarUtility::CreateGraph(*build.Root(), dictionary, owned, nullptr, nullptr);
    ASSERT_EQ(dictionary[a]->Neighbors(), (std::vector<Qor::Graphs::AstarNode*>{dictionary[b]}));
    EXPECT_EQ(dictionary[a]->GetTransitionToNeighbor(dictionary[b]), first);
}

TEST_F(AstarGraphTest, MissingEndsAreLoggedAndAnEmptyQueueRefusesToDequeue)
{
    SerializedState* a = build.State(build.Root(), "A");
    // A second builder has its own controller and root, so its state is a valid object that is
    // simply not part of the searched graph.
    ControllerBuilder other("Other");
    SerializedState* elsewhere = other.State(other.Root(), "Elsewhere");
    Nodes path{a};
    GraphControllerExtension::GetPath(*build.Root(), path, elsewhere, a);
    EXPECT_TRUE(log_.Contains("Start node not found"));
    GraphControllerExtension::GetPath(*build.Root(), path, a, elsewhere);
    EXPECT_TRUE(log_.Contains("End node not found"));
    EXPECT_EQ(path, (Nodes{a}));

    Qor::Graphs::Astar::PriorityQueue<double, int> queue;
    queue.Enqueue(1.0, 1);
    // The lowest priority value comes out first, so 2 leaves before 1. Items 1 and 3 tie at 1.0
    // and leave in the order they were added, which is what makes path ties predictable.
    queue.Enqueue(0.5, 2);
    queue.Enqueue(1.0, 3);
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(queue.Dequeue(), 3);
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

} // namespace
} // namespace VisualSmTests
