/*
 * Checks how a controller record keeps its own parameter table in step with a live controller and
 * still answers once that controller is gone. TestRecord supplies the controller through a handle
 * that Detach clears, so a test can switch from the live controller to the table alone. The first
 * test writes through both and then reads detached; the second sends a detached record through
 * text and back, then feeds in damaged text.
 */
#include "visualsm/machine_test.h"

#include "visualsm/core/state_machine_record.h"
#include "engine/reflection/registration.h"
#include "foundation/serialization/custom_serializer.h"

#include <gtest/gtest.h>

namespace VisualSmTests {

// A record of one controller; no concrete record exists in the system.
class TestRecord : public Qor::StateMachine::AbstractStateMachineRecord {
    RTTR_ENABLE(Qor::StateMachine::AbstractStateMachineRecord)
public:
    TestRecord() = default;
    explicit TestRecord(Qor::StateMachine::StateMachineController* controller)
        : AbstractStateMachineRecord(controller), controller_(controller)
    {
    }
    Qor::StateMachine::StateMachineController* GetController() const override { return controller_.Get(); }
    void Detach() { controller_.Reset(); }

private:
    Engine::Handle<Qor::StateMachine::StateMachineController> controller_;
};

namespace {

using namespace Qor::StateMachine;
using Parameters::ParameterType;
using Parameters::Slot;

class RecordTest : public MachineTest {};

TEST_F(RecordTest, ARecordFollowsItsControllerAndKeepsTheLastOfTwinNames)
{
    build.Parameter("speed", ParameterType::Float);
    build.Parameter("speed", ParameterType::Int);
    build.Parameter("target", ParameterType::Object);
    SerializedState* idle = build.State(build.Root(), "Idle");
    auto machine = Run();
    machine->Controller()->Set<Slot::Float>("speed", 1.5f);

    TestRecord record(machine->Controller());
    ASSERT_EQ(record.parameters.size(), 2u); // objects are not recorded
    // The record is given the running copy of the state, yet reports the hash of the authored one,
    // so a copy has to keep its original's hash.
    record.SetState(Copy(*machine, idle));
    EXPECT_EQ(record.CurrentStateUniqueHash(), idle->GuidHash());

    // Building the record copied 1.5 into entry 0. This write reaches the controller's float and
    // entry 1 of the table, so entry 0 keeps 1.5.
    record.Set<Slot::Float>("speed", 4.0f);
    EXPECT_EQ(machine->Controller()->Get<Slot::Float>("speed"), 4.0f); // the controller finds the first twin
    EXPECT_EQ(record.GetParameterAt(1)->floatValue, 4.0f);            // the table holds the last one
    EXPECT_EQ(record.GetParameterAt(0)->floatValue, 1.5f);

    record.Detach();
    // Without a controller the name resolves to entry 1, which was built as an Int but still holds
    // the 4.0 just written to its float value.
    EXPECT_EQ(record.Get<Slot::Float>("speed"), 4.0f);
    EXPECT_EQ(record.Get<Slot::Int>("missing"), 0);
    EXPECT_TRUE(log_.Contains("Parameter: missing cannot be found!"));
    EXPECT_EQ(record.Get<Slot::Color>("missing"), Engine::Color(0, 0, 0, 1));
}

TEST_F(RecordTest, ReadBackRecordsRebuildTheirTables)
{
    build.Parameter("mood", ParameterType::Int);
    auto machine = Run();
    machine->Controller()->Set<Slot::Int>("mood", 3);
    auto record = std::make_shared<TestRecord>(machine->Controller());
    record->Detach();
    const auto text = Qor::CustomSerializer::SerializeToString(record);
    ASSERT_TRUE(text);
    const auto back = Qor::CustomSerializer::DeserializeFromString<std::shared_ptr<TestRecord>>(*text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Get<Slot::Int>("mood"), 3);
    EXPECT_EQ(back->Get<Slot::Int>(Engine::NameHash("mood")), 3);

    // A damaged copy reads as no record, with the reason logged, and never as a half-read one.
    std::string cut = *text;
    cut.resize(cut.size() / 2);
    std::string flipped = *text;
    // The replacement always differs from the old character: 'A' becomes 'B' and anything else
    // becomes 'A'.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
    for (const std::string& damaged : {cut, std::string("not base64 at all!"), flipped}) {
        SCOPED_TRACE(damaged);
        log_.Clear();
        const auto broken = Qor::CustomSerializer::DeserializeFromString<std::shared_ptr<TestRecord>>(damaged);
        if (broken) // a flipped byte inside a value may still read; then the table is whole
            EXPECT_EQ(broken->parameters.size(), 1u);
        else
            EXPECT_FALSE(log_.Messages().empty());
    }
}

} // namespace
} // namespace VisualSmTests

// TestRecord registers no field of its own, so controller_ is not among the members offered for
// serialization.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    Class<VisualSmTests::TestRecord>("VisualSmTests.TestRecord").Serializable();
}
