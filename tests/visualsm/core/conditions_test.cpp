/*
 * Checks when transition conditions hold: value comparisons, instance identity, string order,
 * triggers and exit times. The simpler tests call Validate on a condition held as a local, with no
 * machine running. The trigger and exit-time tests build a controller, start a machine from it and
 * watch which state it reaches, because resetting a trigger and starting a wait depend on
 * transitions being taken and states being entered. Once a machine runs, changes must go to its
 * own copies of the built objects.
 */
#include "visualsm/machine_test.h"

#include "visualsm/core/exit_time.h"
#include "visualsm/core/parameter_conditions.h"
#include "visualsm/core/state_machine_utils.h"
#include "engine/core/time.h"
#include "engine/text/culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using namespace Qor::StateMachine::Conditions;
using namespace Qor::StateMachine::Conditions::Parameter;
using Parameters::Slot;

class ConditionsTest : public MachineTest {};

TEST_F(ConditionsTest, ValueComparisonsUseTheirTolerances)
{
    struct Case {
        const char* name;
        // A callable, so each condition is built and evaluated inside the loop at the end and not
        // while the table is being filled. The name is printed when a case fails.
        std::function<bool()> holds;
        bool expected;
    };
    const auto intEqual = [](int a, int b) {
        CompareInt c;
        c.parameterA = a;
        c.parameterB = b;
        c.comparer = Comparer::Equal;
        return c.Validate();
    };
    const auto floatTest = [](float a, float b, Comparer comparer) {
        CompareFloat c;
        c.parameterA = a;
        c.parameterB = b;
        c.comparer = comparer;
        return c.Validate();
    };
    // In the first case 1 << 24 is 16777216 and the other value is 16777217. A float has 24
    // significant bits, so the second rounds to 16777216 and the two compare equal. A NaN fails
    // every ordered comparison, and a comparer value outside the enum, here 9, makes the condition
    // false.
    const Case cases[] = {
        {"ints compared as floats", [&] { return intEqual(1 << 24, (1 << 24) + 1); }, true},
        {"ints that differ", [&] { return intEqual(3, 4); }, false},
        {"fresh float compare of equal values", [&] { return floatTest(1.0f, 1.0f, Comparer::NotEqual); }, false},
        {"NaN is unequal", [&] { return floatTest(std::nanf(""), 1.0f, Comparer::NotEqual); }, true},
        {"NaN is not less or equal", [&] { return floatTest(std::nanf(""), 1.0f, Comparer::LessOrEqual); }, false},
        {"unknown comparer", [&] { return floatTest(1.0f, 2.0f, static_cast<Comparer>(9)); }, false},
        {"vectors within 1e-5",
         [] {
             CompareVector3 c;
             // Only the second operand is set; the first and the comparer keep their defaults. The
             // difference is 0.000001, a tenth of the 1e-5 tolerance.
             c.parameterB = Engine::Vector3(0, 0, 0.000001f);
             return c.Validate();
         },
         true},
        {"colours apart",
         [] {
             CompareColor c;
             c.parameterB = Engine::Color::black;
             return c.Validate();
         },
         false},
        {"q and -q are different rotations",
         [] {
             CompareQuaternion c;
             // Negating all four components gives the same rotation in space, but the comparison
             // treats the two as different.
             c.parameterB = Engine::Quaternion(0, 0, 0, -1);
             return c.Validate();
         },
         false},
        {"a destroyed object equals none",
         [] {
             CompareObject c;
             // The parameter is filled while the object is alive, and the object is destroyed
             // afterwards, so the condition is left holding a reference to something gone. The
             // second operand is never set and stands for none.
             auto* gone = Engine::SceneObject::Create("Gone");
             c.parameterA = Parameters::ObjectParameter(gone);
             Engine::Object::DestroyImmediate(gone);
             return c.Validate();
         },
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.holds(), c.expected) << c.name;
}

// Two slots holding equal values are still two instances: only the same object is equal.
TEST_F(ConditionsTest, InstancesCompareByIdentity)
{
    auto* a = build.Parameter("a", Parameters::ParameterType::Instance);
    auto* b = build.Parameter("b", Parameters::ParameterType::Instance);
    CompareInstance compare;
    compare.parameterA.parameter = a;
    compare.parameterB.parameter = b;
    const auto shared = std::make_shared<std::string>("cat");
    a->Set<Slot::Instance>(Engine::InstanceValue(shared));
    // A separate make_shared gives a second string with the same text at another address, so the
    // first check fails. Once b holds the shared pointer too, it passes.
    b->Set<Slot::Instance>(Engine::InstanceValue(std::make_shared<std::string>("cat")));
    EXPECT_FALSE(compare.Validate());
    b->Set<Slot::Instance>(Engine::InstanceValue(shared));
    EXPECT_TRUE(compare.Validate());
    // This inverts the test: the two slots still hold the same instance, so the condition now
    // fails.
    compare.equals = Parameters::BoolParameter(false);
    EXPECT_FALSE(compare.Validate());
}

TEST_F(ConditionsTest, StringOrderFollowsTheCultureNotTheCodeUnits)
{
    // "a" < "B" in a collation, though 'B' (0x42) comes before 'a' (0x61) as a code unit.
    EXPECT_TRUE(StateMachineUtils::CompareString("a", "B", Comparer::Less));
    // Letter case still counts for equality, even though the order is that of a collation.
    EXPECT_FALSE(StateMachineUtils::CompareString("a", "A", Comparer::Equal));
    EXPECT_TRUE(StateMachineUtils::CompareString("", "", Comparer::Equal));
}

TEST_F(ConditionsTest, ATakenTransitionResetsItsTriggerEvenWhenTheConditionIsDisabled)
{
    SerializedState* a = build.State(build.Root(), "A");
    SerializedState* b = build.State(build.Root(), "B");
    auto* fire = build.Parameter("fire", Parameters::ParameterType::Trigger);
    SerializedTransition* go = build.Transition(a, b);
    auto* trigger = build.Condition<TriggerCondition>(go, "trigger");
    trigger->parameter.parameter = fire;
    // A disabled condition does not hold the transition back, so the machine moves to B; the reset
    // must happen all the same.
    trigger->enabled = false;

    auto machine = Run();
    machine->Controller()->SetTrigger("fire");
    machine->Start();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "B");
    EXPECT_FALSE(machine->Controller()->Get<Slot::Bool>("fire"));

    // With no parameter bound there is nothing to read, and the condition is simply false.
    TriggerCondition unbound;
    EXPECT_FALSE(unbound.Validate());
}

TEST_F(ConditionsTest, ExitTimeRunsOnTheRealClockAndHoldsAtOnceWhereNoStateEnters)
{
    SerializedState* a = build.State(build.Root(), "A");
    SerializedState* b = build.State(build.Root(), "B");
    SerializedState* c = build.State(build.Root(), "C");
    auto* wait = build.Condition<ExitTime>(build.Transition(a, b), "wait");
    wait->time = Parameters::FloatParameter(2.0f);
    auto* anyWait = build.Condition<ExitTime>(build.AnyState(build.Root(), c), "anyWait");
    anyWait->time = Parameters::FloatParameter(100.0f);
    // This gate keeps the any-state transition shut. Without it the machine would go to C early,
    // since the 100 second wait next to it does not block.
    build.Condition<RecordingCondition>(build.Root()->anyStateTransitions[0].Get(), "onlyFromB")->result = false;

    auto machine = Run();
    // Index 1 is the gate, because the exit time was added first. The running machine evaluates
    // copies, so the result has to be changed on the copy.
    auto* copyAnyGate = Copy(*machine, static_cast<RecordingCondition*>(
                                           build.Root()->anyStateTransitions[0]->conditions[1].Get()));
    // With the scale at 0, scaled time stands still, so only an unscaled clock can bring the wait
    // to its end.
    Engine::Time::SetTimeScale(0.0f);
    machine->Start();
    // 60 frames of 1/60 s make 1 second, short of the 2 second wait, so A stays. The 70 frames
    // that follow bring it to 130/60, about 2.17 seconds, and the machine moves to B.
    Frames(60, 1.0f / 60.0f);
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
    Frames(70, 1.0f / 60.0f);
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "B");

    // The any-state one never heard an entry, so its deadline is still 0.
    copyAnyGate->result = true;
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "C");
}

} // namespace
} // namespace VisualSmTests
