/*
 * Checks which chains of transitions count as endless loops. Each table row builds a small
 * controller, returns the transitions to search from and gives the expected loops as lists of
 * transition names. The fixture turns the loops found into the same form, so the two sides compare
 * directly.
 */
#include "visualsm/machine_test.h"

#include "visualsm/core/next_node_cycles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using Loops = std::vector<std::vector<std::string>>;

class NextNodeCyclesTest : public MachineTest {
protected:
    // Order is kept within and between loops, so an expected value also fixes which transition a
    // loop starts with.
    Loops Find(const std::vector<Qor::Graphs::SerializedTransition*>& from)
    {
        Loops names;
        for (const auto& loop : NextNodeCycles::Find(from)) {
            names.emplace_back();
            for (const auto* transition : loop)
                names.back().push_back(transition->name());
        }
        return names;
    }
};

// Only a chain of decisions that comes back to itself is a loop; an exit that restarts its
// machine, or comes back into a child whose first node is a state, lands on a state.
TEST_F(NextNodeCyclesTest, OnlyChainsThatComeBackAreLoops)
{
    struct Case {
        const char* name;
        std::function<std::vector<Qor::Graphs::SerializedTransition*>(ControllerBuilder&)> build;
        Loops expected;
    };
    const Case cases[] = {
        {"two machines entering each other",
         [](ControllerBuilder& b) -> std::vector<Qor::Graphs::SerializedTransition*> {
             b.State(b.Root(), "A");
             SerializedStateMachine* one = b.Machine(b.Root(), "One");
             SerializedStateMachine* two = b.Machine(b.Root(), "Two");
             b.State(one, "S1");
             b.State(two, "S2");
             // Braces evaluate left to right, so One's entry is created first and is numbered #1.
             // Each entry leads straight into the other machine, so S1 and S2 are never reached.
             return {b.Entry(one, nullptr, two), b.Entry(two, nullptr, one)};
         },
         {{"One.entry#1", "Two.entry#2"}}},
        {"an exit of the root restarts it",
         [](ControllerBuilder& b) -> std::vector<Qor::Graphs::SerializedTransition*> {
             SerializedState* a = b.State(b.Root(), "A");
             return {b.Transition(a, nullptr)};
         },
         {}},
        {"an exit back into a child with a default state",
         [](ControllerBuilder& b) -> std::vector<Qor::Graphs::SerializedTransition*> {
             b.State(b.Root(), "A");
             SerializedStateMachine* sub = b.Machine(b.Root(), "Sub");
             SerializedState* s = b.State(sub, "S");
             // The exit leaves Sub and the root's graph transition sends it back in, where S takes
             // it and ends the chain.
             return {b.Transition(s, nullptr), b.GraphTransition(b.Root(), sub, nullptr, sub)};
         },
         {}},
        {"an exit entry of a child that its parent sends back in",
         [](ControllerBuilder& b) -> std::vector<Qor::Graphs::SerializedTransition*> {
             b.State(b.Root(), "A");
             SerializedStateMachine* sub = b.Machine(b.Root(), "Sub");
             b.State(sub, "S");
             // Here Sub's entry has no target, so going in means leaving at once, and the parent
             // sends it in again. No state ever stops the chain.
             return {b.Entry(sub, nullptr), b.GraphTransition(b.Root(), sub, nullptr, sub)};
         },
         {{"Sub.entry#1", "Sub.leave#2"}}},
        {"the same loop with one step muted",
         [](ControllerBuilder& b) -> std::vector<Qor::Graphs::SerializedTransition*> {
             b.State(b.Root(), "A");
             SerializedStateMachine* sub = b.Machine(b.Root(), "Sub");
             b.State(sub, "S");
             SerializedTransition* entry = b.Entry(sub, nullptr);
             // Muting the way back in cuts the chain after the entry's exit, so the search from
             // that entry finds nothing.
             b.GraphTransition(b.Root(), sub, nullptr, sub)->mute = true;
             return {entry};
         },
         {}},
    };
    for (const Case& c : cases) {
        // A builder per case keeps the graphs apart and lets the numbers in the names start at #1
        // again.
        ControllerBuilder builder(c.name);
        EXPECT_EQ(Find(c.build(builder)), c.expected) << c.name;
    }
}

} // namespace
} // namespace VisualSmTests
