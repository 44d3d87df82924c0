/*
 * Sends messages by method name to components and checks who receives them, how arguments are
 * converted and what happens when a handler throws or is missing. The fixture builds a root with
 * one active and one inactive child, and the three routes deliver to a single object, down the
 * hierarchy or up through the parents. Handlers are found through RTTR, so the receiver class
 * defined here is registered at the end under the names that the tests send. Parameterized tests
 * repeat the throwing and conversion checks for several routes and values.
 */
#include "test_components.h"

#include "engine/core/transform.h"

#include "engine/reflection/registration.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace Engine;

namespace {

// Integer handlers for argument conversions, and one that throws a non-standard kind.
class NumberReceiver : public ScriptComponent {
    // Gives RTTR the run-time type and its base class, so that a receiver reached through a base
    // pointer is still recognised as a NumberReceiver.
    RTTR_ENABLE(ScriptComponent)
public:
    // None of the three start values below is expected by a conversion case, so a handler that was
    // never called cannot pass. That is why the unsigned one starts at 1: several cases expect 0.
    int lastInt = -1;
    long long lastLong = -1;
    unsigned lastUnsigned = 1;
    int calls = 0;
    void TakeInt(int v) { lastInt = v; ++calls; }
    void TakeLong(long long v) { lastLong = v; ++calls; }
    void TakeUnsigned(unsigned v) { lastUnsigned = v; ++calls; }
    void Throw42() { throw 42; }
    void Count() { ++calls; }
};

class MessagesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        root = SceneObject::Create("Root");
        child = SceneObject::Create("Child");
        hidden = SceneObject::Create("Hidden");
        child->SetParent(root);
        hidden->SetParent(root);
        rootRecorder = root->AddComponent<Recorder>();
        childRecorder = child->AddComponent<Recorder>();
        hiddenRecorder = hidden->AddComponent<Recorder>();
        // Hidden is switched off last, after its Recorder has woken, so the tests meet a component
        // that is awake but on an inactive object.
        hidden->SetActive(false);
    }
    SceneObject *root = nullptr, *child = nullptr, *hidden = nullptr;
    Recorder *rootRecorder = nullptr, *childRecorder = nullptr, *hiddenRecorder = nullptr;
};

TEST_F(MessagesTest, SendReachesTheObjectsComponentsEvenDisabledOnes)
{
    rootRecorder->SetEnabled(false);
    root->SendMessage("Ping");
    EXPECT_EQ(rootRecorder->received, 1);
    // The child stays at 0 because SendMessage does not go down the hierarchy.
    EXPECT_EQ(childRecorder->received, 0);
}

TEST_F(MessagesTest, BroadcastReachesInactiveObjectsOnlyWhenAsked)
{
    root->BroadcastMessage("Ping");
    EXPECT_EQ(rootRecorder->received, 1);
    EXPECT_EQ(childRecorder->received, 1);
    EXPECT_EQ(hiddenRecorder->received, 0);
    // The empty braces stand for no argument, and the final true includes inactive objects.
    root->BroadcastMessage("Ping", {}, SendMessageOptions::DontRequireReceiver, true);
    EXPECT_EQ(hiddenRecorder->received, 1);
    // Even a message sent straight to an inactive object is dropped without that flag, so the
    // count stays at 1.
    hidden->SendMessage("Ping");
    EXPECT_EQ(hiddenRecorder->received, 1);
    hidden->SendMessage("Ping", {}, SendMessageOptions::DontRequireReceiver, true);
    EXPECT_EQ(hiddenRecorder->received, 2);
}

TEST_F(MessagesTest, UpwardsReachesAncestors)
{
    // The walk begins with the child itself, so both the child and the root get the text.
    child->SendMessageUpwards("Say", std::string("hi"));
    EXPECT_EQ(childRecorder->lastText, "hi");
    EXPECT_EQ(rootRecorder->lastText, "hi");
}

TEST_F(MessagesTest, ArgumentsConvertAndHandlersWithoutParameterIgnoreThem)
{
    root->SendMessage("Ping", 42);
    EXPECT_EQ(rootRecorder->received, 1);
    root->SendMessage("Say", std::string("text"));
    EXPECT_EQ(rootRecorder->lastText, "text");
}

TEST_F(MessagesTest, MissingReceiversAreSkippedOrLoggedWhenRequired)
{
    root->SendMessage("NoSuchMethod");
    EXPECT_EQ(log_.Count(LogType::Error), 0);
    // The send above passes no options and leaves no error behind. Requiring a receiver turns the
    // same missing method into a logged error.
    root->SendMessage("NoSuchMethod", {}, SendMessageOptions::RequireReceiver);
    EXPECT_TRUE(log_.Contains(LogType::Error, "SendMessage NoSuchMethod has no receiver!"));
}

TEST_F(MessagesTest, AThrowingHandlerIsLoggedAndOthersStillRun)
{
    auto* second = root->AddComponent<Recorder>();
    root->SendMessage("Boom");
    root->SendMessage("Ping");
    EXPECT_TRUE(log_.Contains(LogType::Exception, "boom"));
    EXPECT_EQ(second->received, 1);
}

enum class Route { Send, Broadcast, Upwards };

// Combines the three-object scene with a route parameter, so the same test body runs once for each
// way of delivering a message.
class ThrowingHandlerTest : public MessagesTest, public ::testing::WithParamInterface<Route> {};

TEST_P(ThrowingHandlerTest, ANonStandardThrowIsLoggedWithTheComponentAndTheOthersStillReceive)
{
    auto* thrower = child->AddComponent<NumberReceiver>();
    // Both receivers are of the same class and both throw on "Throw42". If the first throw ended
    // the delivery, there would be one log line instead of two.
    auto* after = child->AddComponent<NumberReceiver>();
    auto send = [&](const char* method) {
        switch (GetParam()) {
        case Route::Send: child->SendMessage(method); break;
        case Route::Broadcast: root->BroadcastMessage(method); break;
        case Route::Upwards: child->SendMessageUpwards(method); break;
        }
    };
    EXPECT_NO_THROW(send("Throw42"));
    send("Count");
    // Throw42 leaves the counter alone, so this single call comes from "Count" and shows that
    // delivery still works after the throws.
    EXPECT_EQ(after->calls, 1);
    ASSERT_TRUE(log_.Contains(LogType::Exception, "unknown exception"));
    int logged = 0;
    for (const LogMessage& m : log_.Messages()) {
        if (m.type == LogType::Exception) {
            // The context must be the component that threw, not the object it sits on.
            EXPECT_TRUE(m.contextInstanceId == thrower->GetInstanceID() || m.contextInstanceId == after->GetInstanceID());
            ++logged;
        }
    }
    EXPECT_EQ(logged, 2) << "each receiver's throw is its own log line";
}

INSTANTIATE_TEST_SUITE_P(Routes, ThrowingHandlerTest, ::testing::Values(Route::Send, Route::Broadcast, Route::Upwards));

// One argument with the value that each of the three integer handlers should end up with. The
// variant keeps the argument's own type, so float and double sources are tested separately.
struct ConversionCase {
    const char* name;
    rttr::variant argument;
    int asInt;
    long long asLong;
    unsigned asUnsigned;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in place of
// the raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class ArgumentConversionTest : public MessagesTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ArgumentConversionTest, FloatingPointArgumentsSaturateIntoIntegerHandlers)
{
    const ConversionCase& c = GetParam();
    auto* receiver = root->AddComponent<NumberReceiver>();
    root->SendMessage("TakeInt", c.argument);
    root->SendMessage("TakeLong", c.argument);
    root->SendMessage("TakeUnsigned", c.argument);
    // Three calls mean that no conversion was refused, which the stored values alone would not say
    // as plainly.
    EXPECT_EQ(receiver->calls, 3);
    EXPECT_EQ(receiver->lastInt, c.asInt);
    EXPECT_EQ(receiver->lastLong, c.asLong);
    EXPECT_EQ(receiver->lastUnsigned, c.asUnsigned);
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// NaN becomes 0, values out of range stop at the nearest limit, and fractions are cut toward zero,
// so -2.75 gives -2 for the signed handlers and 0 for the unsigned one. The value 3e9 is above
// INT_MAX (2147483647) but fits the other two types, and a float holds it exactly. The lambda at
// the end turns the case names into test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Values, ArgumentConversionTest,
    ::testing::Values(ConversionCase{"NaN", kNaN, 0, 0, 0u},
                      ConversionCase{"DoubleNaN", std::numeric_limits<double>::quiet_NaN(), 0, 0, 0u},
                      ConversionCase{"PlusInfinity", kInf, INT_MAX, LLONG_MAX, UINT_MAX},
                      ConversionCase{"MinusInfinity", -kInf, INT_MIN, LLONG_MIN, 0u},
                      ConversionCase{"TooLarge", 3e9f, INT_MAX, 3000000000LL, 3000000000u},
                      ConversionCase{"Fraction", -2.75f, -2, -2, 0u},
                      ConversionCase{"Whole", 7.0, 7, 7, 7u}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MessagesTest, AwakeCanBeCalledByName)
{
    // SetUp has already journaled the hooks of three Recorders. After the clear, the one entry can
    // come only from the call by name, which runs Awake a second time.
    TestSupport::Journal().clear();
    child->SendMessage("Awake");
    EXPECT_THAT(TestSupport::Journal(), ::testing::ElementsAre("R.Awake"));
}

TEST_F(MessagesTest, LookupsByTypeInterfaceAndName)
{
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rootRecorder);
    // The search counts the root itself as well as its children. Hidden is skipped unless inactive
    // objects are asked for, which makes 2 or 3.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
    EXPECT_EQ(hidden->GetComponentInParent<Recorder>(), rootRecorder) << "an inactive object is skipped";
    EXPECT_EQ(child->GetComponent("Recorder"), childRecorder);
    EXPECT_EQ(child->GetComponent("Tests.Recorder"), childRecorder);
    // Asking for the base type matches every component, so the first one on the object is
    // returned, the transform.
    EXPECT_EQ(child->GetComponent(rttr::type::get<Component>()), static_cast<Component*>(child->transform()));
    EXPECT_EQ(root->Find("Child"), child);
    EXPECT_EQ(root->Find("Nope"), nullptr);
}

} // namespace

// RTTR runs this block during static initialization, before the tests start. The strings must
// match the names passed to SendMessage, since a handler is looked up by that text.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    Class<NumberReceiver>("Tests.NumberReceiver")
        .Method("TakeInt", &NumberReceiver::TakeInt)
        .Method("TakeLong", &NumberReceiver::TakeLong)
        .Method("TakeUnsigned", &NumberReceiver::TakeUnsigned)
        .Method("Throw42", &NumberReceiver::Throw42)
        .Method("Count", &NumberReceiver::Count);
}
