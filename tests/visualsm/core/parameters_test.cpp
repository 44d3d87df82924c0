/*
 * Checks how parameter values are stored, read and written, from single references up to whole
 * controllers. A reference holds a value of its own and may be bound to a parameter record; a
 * record has a definition, written only in edit mode, and run-time slots, written only in play.
 * The fixture runs in play mode, so tests that change a definition switch to editing for a scope.
 * Later tests cover lookup by name and hash, saved records, and how bindings follow a copy of the
 * controller.
 */
#include "visualsm/machine_test.h"

#include "visualsm/core/graph_utilities.h"
#include "visualsm/core/parameter_record.h"
#include "visualsm/core/parameter_references.h"
#include "foundation/singletons/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using namespace Qor::StateMachine::Parameters;

class ParametersTest : public MachineTest {
protected:
    // Made right after the base fixture, so it is the first parameter of the controller and has
    // index 0 in the lookups below.
    SerializedParameter* speed = build.Parameter("speed", ParameterType::Float);
};

TEST_F(ParametersTest, AReferenceReadsItsBindingOnlyWhenBoundAndNotConstant)
{
    struct Case {
        const char* name;
        bool constant;
        bool bound;
        float expected;
        float afterWrite; // the parameter's value after writing 9 through the reference
    };
    const Case cases[] = {
        {"constant and bound", true, true, 2.0f, 5.0f},
        {"unbound", false, false, 2.0f, 5.0f},
        {"bound", false, true, 5.0f, 9.0f},
    };
    speed->Set<Slot::Float>(5.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 2 is the reference's own value. Reading 2 means the binding was not used, and reading 5
        // means it was.
        FloatParameter reference(2.0f);
        reference.constant = c.constant;
        if (c.bound)
            reference.parameter = speed;
        EXPECT_EQ(reference.Value(), c.expected);
        reference.SetValue(9.0f);
        EXPECT_EQ(speed->Get<Slot::Float>(), c.afterWrite);
        // The bound case leaves 9 in the parameter, so the starting value is put back for
        // whichever case comes next.
        speed->Set<Slot::Float>(5.0f);
    }
}

TEST_F(ParametersTest, TriggersAndInstancesGoOnlyThroughTheirBinding)
{
    TriggerParameter trigger;
    trigger.constant = true;
    // Unbound, a trigger reads as false even though it is marked constant.
    EXPECT_FALSE(trigger.Value());
    SerializedParameter* fire = build.Parameter("fire", ParameterType::Trigger);
    trigger.parameter = fire;
    trigger.SetValue(true);
    EXPECT_TRUE(fire->Get<Slot::Bool>()); // the constant flag is ignored
    EXPECT_EQ(fire->ToString(), "True");

    InstanceParameter instance;
    EXPECT_FALSE(instance.Value());
    SerializedParameter* held = build.Parameter("held", ParameterType::Instance);
    instance.parameter = held;
    auto value = std::make_shared<int>(3);
    instance.SetValue(value);
    EXPECT_EQ(*instance.Value().As<int>(), 3);
    // Asking for a type other than the stored one gives null and not a converted value.
    EXPECT_EQ(instance.Value().As<float>(), nullptr);
}

TEST_F(ParametersTest, RunTimeSlotsSeedFromDefaultsAndTextAndObjectsFallBack)
{
    SerializedParameter* count = build.Parameter("count", ParameterType::Int);
    SerializedParameter* label = build.Parameter("label", ParameterType::String);
    SerializedParameter* target = build.Parameter("target", ParameterType::Object);
    auto* fallback = Engine::DataAsset::Create<TestController>();
    auto* other = Engine::DataAsset::Create<TestController>();
    {
        // Defaults can be written only outside play, so editing lasts just for this block.
        Engine::ScopedPlayMode editing(false, true);
        count->SetDefault<Slot::Int>(4);
        label->SetDefault<Slot::String>("hello");
        target->SetDefault<Slot::Object>(fallback);
        // In edit mode a read returns the default, and run-time writes are refused. An instance
        // read is refused too.
        EXPECT_EQ(count->Get<Slot::Int>(), 4);
        EXPECT_THROW(count->Set<Slot::Int>(1), Qor::PlayingOnlyException);
        EXPECT_THROW(count->Get<Slot::Instance>(), Qor::PlayingOnlyException);
    }
    EXPECT_THROW(count->SetDefault<Slot::Int>(1), Qor::EditorOnlyException);
    // Back in play, the slot starts from the default of 4 without any write.
    EXPECT_EQ(count->Get<Slot::Int>(), 4);
    count->Set<Slot::Int>(5);
    EXPECT_EQ(count->Get<Slot::Int>(), 5);

    label->Set<Slot::String>("x");
    // Clearing removes the run-time text, so the read goes back to the default "hello" and not to
    // an empty string.
    label->ClearStringValue();
    EXPECT_EQ(label->Get<Slot::String>(), "hello");
    StringParameter text;
    text.constant = false;
    EXPECT_EQ(text.Value(), ""); // unbound text is empty, never none

    target->Set<Slot::Object>(other);
    // The destroyed object is still what the slot was set to, but a read must not hand it out; it
    // returns the default object instead.
    Engine::Object::DestroyImmediate(other);
    EXPECT_EQ(target->Get<Slot::Object>(), fallback);
}

TEST_F(ParametersTest, SceneObjectReferencesReadOnlySceneObjectsFromTheSharedSlot)
{
    SerializedParameter* slot = build.Parameter("self", ParameterType::SceneObject);
    SceneObjectParameter reference;
    reference.constant = false;
    reference.parameter = slot;
    // A controller is a valid object for this slot but not a scene object, so the typed reference
    // reads null.
    slot->Set<Slot::Object>(build.Controller());
    EXPECT_EQ(reference.Value(), nullptr);
    auto* object = Engine::SceneObject::Create("Cat");
    slot->Set<Slot::Object>(object);
    EXPECT_EQ(reference.Value(), object);
}

TEST_F(ParametersTest, FloatsBecomeIntegersTowardZeroAndSaturate)
{
    struct Case {
        float from;
        int expected;
    };
    // The fraction is cut off, so -1.7 gives -1 where rounding down would give -2. NaN becomes 0.
    // Values outside the range of int, such as 1e10 against a maximum of 2147483647, stop at the
    // nearer limit; a plain cast of these would be undefined behaviour.
    const Case cases[] = {
        {-1.7f, -1},
        {2.9f, 2},
        {std::nanf(""), 0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
        {-1e20f, std::numeric_limits<int>::min()},
        {1e10f, std::numeric_limits<int>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntParameter(c.from).Value(), c.expected) << c.from;
}

// Hashes are kept in saved records and compared across machines: the known answers of
// 32-bit FNV-1a, read as signed.
TEST_F(ParametersTest, NameHashIsFnv1aReadAsSigned)
{
    const struct {
        const char* text;
        std::uint32_t hash;
    } cases[] = {{"", 0x811C9DC5u}, {"a", 0xE40C292Cu}, {"foobar", 0xBF9CF968u}};
    // All three hashes have the top bit set and so are negative when signed: 0xE40C292C is
    // 3826002220 unsigned and -468965076 signed.
    for (const auto& c : cases)
        EXPECT_EQ(Qor::Graphs::GraphUtilities::StringToHash(c.text), static_cast<std::int32_t>(c.hash)) << c.text;
}

TEST_F(ParametersTest, NamesAndHashesFollowTheDefinitionSetters)
{
    EXPECT_EQ(speed->Hash(), Engine::NameHash("speed"));
    EXPECT_THROW(speed->SetParameterName("fast"), Qor::EditorOnlyException);
    // Lasts to the end of the test, since the rename that was just refused is now made in edit
    // mode.
    Engine::ScopedPlayMode editing(false, true);
    speed->SetParameterName("fast");
    EXPECT_EQ(speed->Hash(), Engine::NameHash("fast"));
    EXPECT_EQ(build.Controller()->FindParameter(Engine::NameHash("fast")), 0);
}

// Saved records are matched to parameters by name alone: a stale hash does not stop a
// record, and a record of an unknown name with a known hash is not applied.
TEST_F(ParametersTest, RecordsInitializeParametersByNameOnly)
{
    SerializedParameter* mood = build.Parameter("mood", ParameterType::Float);
    SerializedParameter* pace = build.Parameter("pace", ParameterType::Float);
    ParameterRecord byName;
    byName.name = "mood";
    // This hash belongs to another name, so only a match by name can bring 2.5 into mood.
    byName.hash = Engine::NameHash("other");
    byName.floatValue = 2.5f;
    ParameterRecord byHash;
    byHash.name = "renamed";
    // The reverse case: the hash is that of pace but the name fits no parameter, so pace must stay
    // at 0.
    byHash.hash = pace->Hash();
    byHash.floatValue = 7.0f;
    build.Controller()->InitializeParameters({byName, byHash});
    EXPECT_EQ(mood->Get<Slot::Float>(), 2.5f);
    EXPECT_EQ(pace->Get<Slot::Float>(), 0.0f);
}

TEST_F(ParametersTest, ControllerLookupsSkipDeadEntriesButKeepTheirIndex)
{
    // Shares its name with the fixture's parameter but comes second, so lookups by name reach it
    // only once the first is dead.
    SerializedParameter* twin = build.Parameter("speed", ParameterType::Bool);
    TestController* controller = build.Controller();
    controller->Set<Slot::Float>("speed", 3.0f);
    EXPECT_EQ(speed->Get<Slot::Float>(), 3.0f);
    EXPECT_EQ(twin->Get<Slot::Float>(), 0.0f);
    EXPECT_FALSE(controller->Get<Slot::Bool>("speed"));
    Engine::Object::DestroyImmediate(speed);
    // The dead entry keeps its place as a null at index 0. The twin therefore stays at index 1 and
    // the count stays at 2, so indexes held elsewhere keep their meaning.
    EXPECT_EQ(controller->FindParameter("speed"), 1);
    EXPECT_EQ(controller->GetParameterAt(0), nullptr);
    EXPECT_EQ(controller->ParameterCount(), 2);
    EXPECT_THROW(controller->GetParameterAt(2), std::out_of_range);
    // Reading an unknown name does not throw; it gives the empty value of the slot, which for a
    // quaternion is the identity.
    EXPECT_EQ(controller->Get<Slot::String>("missing"), "");
    EXPECT_EQ(controller->Get<Slot::Quaternion>("missing"), Engine::Quaternion::identity);
}

TEST_F(ParametersTest, ACopyRebindsItsOwnRecordsAndKeepsForeignBindings)
{
    SerializedState* state = build.State(build.Root(), "S");
    auto* bound = build.Action<RecordingAction>(state, "bound");
    bound->value.constant = false;
    bound->value.parameter = speed;
    ControllerBuilder other("Other");
    SerializedParameter* foreign = other.Parameter("foreign", ParameterType::Float);
    auto* shared = build.Action<RecordingAction>(state, "shared");
    shared->value.constant = false;
    // Belongs to a different controller, so the copy has no counterpart for it and must keep the
    // binding as it is.
    shared->value.parameter = foreign;

    auto machine = Run();
    auto* copyBound = Copy(*machine, bound);
    auto* copyShared = Copy(*machine, shared);
    ASSERT_NE(copyBound, bound);
    // Written through the copied action, 7 must arrive in the copied controller's parameter while
    // the template's speed stays at 0.
    copyBound->value.SetValue(7.0f);
    EXPECT_EQ(machine->Controller()->Get<Slot::Float>("speed"), 7.0f);
    EXPECT_EQ(speed->Get<Slot::Float>(), 0.0f);
    EXPECT_EQ(bound->value.parameter.Get(), speed); // the template's record is untouched
    EXPECT_EQ(copyShared->value.parameter.Get(), foreign);
    // The result names the state that holds the action, not the action itself, and it is the
    // copy's state.
    EXPECT_EQ(machine->Controller()->CollectObjectsUsingParameter("speed"),
              (std::vector<Engine::Object*>{Copy(*machine, state)}));
    EXPECT_TRUE(copyBound->IsUsingParameter("speed"));
}

} // namespace
} // namespace VisualSmTests
