/*
 * Checks what a runtime's private copy of a controller takes from its template, together with a
 * few graph queries: tree lists, transition choice and node order. Tests build a template with the
 * fixture's builder, call Run to get a machine that works on a copy, and then use Copy to find the
 * counterpart of a template object in that copy. Order matters: the template has to be complete,
 * dead entries included, before the runtime is made, because the copy is taken then. The failure
 * test makes its own builders, so its damaged controllers stay apart from the fixture's.
 */
#include "visualsm/machine_test.h"

#include "visualsm/core/clone_scope.h"
#include "visualsm/core/graph_utilities.h"
#include "foundation/singletons/exceptions.h"

#include <functional>

#include <gtest/gtest.h>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using Qor::Graphs::SerializedGraph;
using Qor::Graphs::SerializedNode;

class GraphCloneTest : public MachineTest {};

TEST_F(GraphCloneTest, TreeListsRunChildrenFirstThenDepthFirst)
{
    SerializedStateMachine* a = build.Machine(build.Root(), "A");
    SerializedStateMachine* b = build.Machine(build.Root(), "B");
    SerializedStateMachine* a1 = build.Machine(a, "A1");
    SerializedState* r = build.State(build.Root(), "r");
    SerializedState* sa = build.State(a, "a");
    SerializedState* sb = build.State(b, "b");
    SerializedState* sa1 = build.State(a1, "a1");

    // Both direct children come before the grandchild: A and B, then A1.
    EXPECT_EQ(build.Root()->GraphsRecursive(), (std::vector<SerializedGraph*>{a, b, a1}));
    // Nodes go by subtree instead: the root's own r, then all of A's subtree (a, a1), and only
    // then B's b.
    EXPECT_EQ(build.Root()->NodesRecursive(), (std::vector<SerializedNode*>{r, sa, sa1, sb}));
    EXPECT_EQ(a1->Root(), build.Root());
    EXPECT_TRUE(a1->GraphsRecursive().empty());
    // The root has two child graphs, so 2 is the first index past the end. The negative node index
    // below must throw in the same way.
    EXPECT_THROW(build.Root()->GetGraph(2), std::out_of_range);
    EXPECT_THROW(build.Root()->GetNode(-1), std::out_of_range);
}

TEST_F(GraphCloneTest, CopyRelinksEveryLinkToTheCopysOwnObjects)
{
    SerializedStateMachine* child = build.Machine(build.Root(), "Child");
    SerializedState* top = build.State(build.Root(), "Top");
    SerializedState* inner = build.State(child, "Inner");
    build.Root()->defaultNode = inner; // a default node that lies in a child graph
    SerializedTransition* down = build.Transition(top, nullptr, child);
    // From a node of the child machine back into the root machine as a whole: the link to
    // the root must survive the copy (it would otherwise turn into an exit transition).
    SerializedTransition* up = build.Transition(inner, nullptr, build.Root());
    // The transition belongs to the root while its target lies in the child graph, so relinking it
    // needs objects from two graphs.
    SerializedTransition* any = build.AnyState(build.Root(), inner);

    auto machine = Run();
    SerializedStateMachine* root = machine->StateMachine();
    // If the machine ran on the template itself, the link checks below would hold without showing
    // anything.
    ASSERT_NE(root, build.Root());
    auto* copyChild = Copy(*machine, child);
    auto* copyInner = Copy(*machine, inner);
    auto* copyUp = Copy(*machine, up);
    auto* copyDown = Copy(*machine, down);
    auto* copyAny = Copy(*machine, any);
    ASSERT_TRUE(copyChild && copyInner && copyUp && copyDown && copyAny);

    EXPECT_EQ(root->defaultNode.Get(), copyInner);
    EXPECT_EQ(copyChild->parent.Get(), root);
    EXPECT_EQ(copyDown->destinationGraph.Get(), copyChild);
    EXPECT_EQ(copyUp->destinationGraph.Get(), root);
    EXPECT_FALSE(copyUp->IsExit());
    EXPECT_EQ(copyAny->sourceGraph.Get(), root);
    EXPECT_EQ(copyAny->destination.Get(), copyInner);
    // Identity is carried over, not made anew: the copy keeps the guid, and so the hash, of the
    // object it came from.
    EXPECT_EQ(copyInner->guid, inner->guid);
    EXPECT_EQ(copyInner->GuidHash(), inner->GuidHash());
    EXPECT_EQ(copyInner->name(), "Inner");
    EXPECT_EQ(machine->Controller()->Graph()->Controller(), machine->Controller());
}

TEST_F(GraphCloneTest, DeadTransitionOfANodeIsDroppedAndTheRestMoveUp)
{
    SerializedState* a = build.State(build.Root(), "A");
    SerializedState* b = build.State(build.Root(), "B");
    SerializedTransition* dead = build.Transition(a, b);
    SerializedTransition* kept = build.Transition(a, a);
    // A's list now has a dead entry at index 0 and kept at index 1. The copy drops the first, so
    // kept ends up at index 0 of a list of one.
    Engine::Object::DestroyImmediate(dead);

    auto machine = Run();
    auto* copyA = Copy(*machine, a);
    ASSERT_EQ(copyA->NumTransitions(), 1);
    // The copied transition is a different object from kept, so the two are matched by guid and
    // not by pointer.
    EXPECT_EQ(copyA->GetTransitionAt(0)->guid, kept->guid);
}

// A dead entry in any list the copy must keep by index makes the copy fail with an error
// naming the list, and leaves the template whole.
TEST_F(GraphCloneTest, DeadEntriesFailTheCopyAndLeaveTheTemplateWhole)
{
    // Each row gives the list name the error must contain and a function that adds one object to
    // that list. The function only creates and returns the object; the loop destroys it.
    struct Case {
        const char* list;
        std::function<Engine::Object*(ControllerBuilder&, SerializedState*)> kill;
    };
    const Case cases[] = {
        {"actions", [](ControllerBuilder& b, SerializedState* s) -> Engine::Object* { return b.Action<RecordingAction>(s, "x"); }},
        {"conditions",
         [](ControllerBuilder& b, SerializedState* s) -> Engine::Object* {
             // The condition needs a transition to sit on, so a self-transition is made for it.
             // Only the condition is destroyed; the transition stays alive.
             return b.Condition<RecordingCondition>(b.Transition(s, s), "c");
         }},
        {"anyStateTransitions",
         [](ControllerBuilder& b, SerializedState* s) -> Engine::Object* { return b.AnyState(b.Root(), s); }},
        {"entryTransitions", [](ControllerBuilder& b, SerializedState* s) -> Engine::Object* { return b.Entry(b.Root(), s); }},
        {"childGraphs", [](ControllerBuilder& b, SerializedState*) -> Engine::Object* { return b.Machine(b.Root(), "M"); }},
        {"parameterList",
         [](ControllerBuilder& b, SerializedState*) -> Engine::Object* {
             return b.Parameter("p", Parameters::ParameterType::Float);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // A new builder for each case keeps the dead entry of one case from failing the next. Its
        // name is what the error text is searched for.
        ControllerBuilder broken("Broken");
        SerializedState* state = broken.State(broken.Root(), "S");
        RecordingAction* action = broken.Action<RecordingAction>(state, "kept");
        Engine::Object::DestroyImmediate(c.kill(broken, state));
        try {
            // The copy is made in this constructor, so the throw must come from here; the line
            // after it runs only when the copy wrongly succeeds.
            StateMachineRuntime machine(broken.Controller());
            ADD_FAILURE() << "the copy should fail";
        } catch (const Qor::Graphs::CloneError& error) {
            EXPECT_NE(std::string(error.what()).find("Broken"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.list), std::string::npos) << error.what();
        }
        EXPECT_TRUE(state->IsAlive());
        EXPECT_TRUE(action->IsAlive());
        EXPECT_TRUE(broken.Root()->IsAlive());
    }
}

TEST_F(GraphCloneTest, ValidateTransitionsTakesTheFirstUnmutedValidOneWithATarget)
{
    SerializedState* a = build.State(build.Root(), "A");
    SerializedState* b = build.State(build.Root(), "B");
    SerializedTransition* muted = build.Transition(a, b);
    muted->mute = true;
    build.Condition<RecordingCondition>(muted, "muted");
    SerializedTransition* nowhere = build.Transition(a, nullptr, nullptr); // an exit of the root with no parent
    // With no source, destination or destination graph left, the transition can still pass its
    // condition but leads to no node.
    nowhere->source = nullptr;
    build.Condition<RecordingCondition>(nowhere, "nowhere");
    SerializedTransition* first = build.Transition(a, b);
    build.Condition<RecordingCondition>(first, "first");
    SerializedTransition* second = build.Transition(a, a);
    build.Condition<RecordingCondition>(second, "second");

    std::vector<Qor::Graphs::SerializedTransition*> list;
    a->GetTransitions(list);
    EXPECT_EQ(Qor::Graphs::GraphUtilities::ValidateTransitions(list), b);
    // The muted transition is not even asked. The one without a target validates but is passed
    // over, with no transitioned call. The first usable one is validated and told it was taken,
    // and the search stops before second.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"nowhere.validate", "first.validate", "first.transitioned"}));
}

TEST_F(GraphCloneTest, BreadthFirstOrderListsEachNodeOnce)
{
    SerializedState* a = build.State(build.Root(), "A");
    SerializedState* b = build.State(build.Root(), "B");
    SerializedState* c = build.State(build.Root(), "C");
    build.Transition(a, a);
    build.Transition(a, c);
    build.Transition(a, b);
    build.Transition(c, b);
    std::vector<SerializedNode*> order;
    build.Root()->GetOrderedNodesBreadthFirst(order, a);
    // A's transitions are followed in list order: the self-loop adds nothing, then C, then B. C's
    // own transition to B finds it already listed. The result follows the links and not the order
    // of creation, which was A, B, C.
    EXPECT_EQ(order, (std::vector<SerializedNode*>{a, c, b}));
}

TEST_F(GraphCloneTest, RootGraphIsWrittenOnlyInTheEditorOutsidePlay)
{
    EXPECT_THROW(build.Controller()->SetStateMachine(nullptr), Qor::EditorOnlyException);
    // The refused write must leave the old graph in place, so the throw has to come before the
    // assignment.
    EXPECT_EQ(build.Controller()->Graph(), build.Root());
}

} // namespace
} // namespace VisualSmTests
