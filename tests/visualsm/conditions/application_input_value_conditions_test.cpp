/*
 * Checks conditions on application state, input, scenes, network, text and numbers by setting an
 * engine fact, building a condition and comparing Validate with the expected answer. Most tests
 * call Validate directly, and the last one drives a whole state machine through a transition.
 * Input reaches the conditions through Frame, which queues one frame of held keys and buttons and
 * then steps the engine. The facts live in static engine state shared between tests, so the
 * fixture's destructor has to put them back.
 */
#include "visualsm/machine_test.h"

#include "visualsm/conditions/application/application_conditions.h"
#include "visualsm/conditions/input/input_conditions.h"
#include "visualsm/conditions/value/value_conditions.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "engine/device/network.h"
#include "engine/input/input.h"
#include "engine/text/culture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using namespace Qor::StateMachine::Conditions;
using Engine::KeyCode;

// Puts back every fact the tests switch.
class AppInputValueConditionsTest : public MachineTest {
protected:
    // A fact left switched would carry over into the next test, because the setters are static.
    // The debug build and mobile flags return to the values captured at construction, the others
    // to fixed values. A test that switches a further fact needs its reset added here.
    ~AppInputValueConditionsTest() override
    {
        Engine::Application::SetEditor(false);
        Engine::Application::SetWebPlayer(false);
        Engine::Application::SendFocus(true);
        Engine::Debug::SetDebugBuild(debugBuild_);
        Engine::Input::SetMobilePlatform(mobile_);
        Engine::Network::SetReachability(std::nullopt);
        Engine::Culture::SetCurrent("");
    }

    // One frame of input with these keys held.
    void Frame(std::vector<KeyCode> keys, std::array<bool, 3> buttons = {})
    {
        // The frame lists everything held, not what changed: a key passed in one call and left out
        // of the next counts as released. Enqueue must come before Step, so that the stepped frame
        // sees this input.
        Engine::InputFrame frame;
        frame.keys = std::move(keys);
        frame.mouseButtons = buttons;
        Engine::Input::Enqueue(frame);
        Step();
    }

    // Carries the number from the "power of two" row's setFact to its validate, since that fact is
    // an input of the condition and not engine state.
    int powerOfTwoValue_ = 0;
    // Both values are read while the fixture is being constructed, before a test body can change
    // them.
    const bool debugBuild_ = Engine::Debug::isDebugBuild();
    const bool mobile_ = Engine::Input::isMobilePlatform();
};

// One condition class with its flag, and how to make its fact true or false.
struct FlagRow {
    const char* name;
    std::function<void(bool fact)> setFact;
    std::function<bool(bool flag)> validate; // a fresh condition with the flag, checked
};

// Wraps a bool member of a condition class as a function of the flag's value, with C deduced from
// the member pointer. The condition is built inside the call, so nothing carries over from an
// earlier check.
template <class C>
std::function<bool(bool)> Checked(bool C::*flag)
{
    return [flag](bool value) {
        C condition;
        condition.*flag = value;
        return condition.Validate();
    };
}

// Every row goes through four combinations, and the condition must hold exactly when fact and flag
// agree. With the fact false, a flag of false therefore gives true and a flag of true gives false.
TEST_F(AppInputValueConditionsTest, EachFlagTestsTheFactAndItsNegation)
{
    const FlagRow rows[] = {
        {"editor", Engine::Application::SetEditor, Checked(&Application::IsEditor::isEditor)},
        {"focus", Engine::Application::SendFocus, Checked(&Application::IsFocused::isFocused)},
        {"mobile", Engine::Input::SetMobilePlatform, Checked(&Application::IsMobilePlatform::isMobilePlatform)},
        {"web player", Engine::Application::SetWebPlayer, Checked(&Application::IsWebPlayer::isWebPlayer)},
        {"development build", Engine::Debug::SetDebugBuild, Checked(&Debugging::IsDebugBuild::isDebugBuild)},
        {"any key held",
         [this](bool held) { Frame(held ? std::vector<KeyCode>{KeyCode::Space} : std::vector<KeyCode>{}); },
         Checked(&Input::IsAnyKeyHeldDown::anyKey)},
        {"any mouse button held", [this](bool held) { Frame({}, {false, false, held}); },
         Checked(&Input::IsAnyKeyHeldDown::anyKey)},
        {"power of two",
         [this](bool fact) { powerOfTwoValue_ = fact ? 64 : 65; },
         [this](bool flag) {
             // Written out because this condition needs its value set as well as its flag, which
             // Checked cannot do. 64 is a power of two and 65 is not.
             Math::IsPowerOfTwo condition;
             condition.value = powerOfTwoValue_;
             condition.isPowerOfTwo = flag;
             return condition.Validate();
         }},
    };
    for (const FlagRow& row : rows)
        for (const bool fact : {true, false}) {
            // The fact is set once for both flags. For the input rows this means both are judged
            // in the same frame, as each setFact steps the engine.
            row.setFact(fact);
            for (const bool flag : {true, false})
                EXPECT_EQ(row.validate(flag), fact == flag) << row.name << ": fact " << fact << ", flag " << flag;
        }
}

// Reads the values the engine starts with and sets none, so it depends on the other tests'
// destructor having restored them.
TEST_F(AppInputValueConditionsTest, TheWebPlayerAndTheDevelopmentBuildFollowTheEngine)
{
    // No platform this game is built for is the web player.
    EXPECT_FALSE(Engine::Application::isWebPlayer());
    // The flag keeps its default here. Validate is false while the web player fact is false, so
    // the default asks for the fact to be true.
    Application::IsWebPlayer webPlayer;
    EXPECT_FALSE(webPlayer.Validate());
#ifdef MEWSLY_DEVELOPMENT_BUILD
    EXPECT_TRUE(Engine::Debug::isDebugBuild());
#else
    EXPECT_FALSE(Engine::Debug::isDebugBuild());
#endif
}

// A press is seen in the frame it went down only; held and released have their own frames.
TEST_F(AppInputValueConditionsTest, AKeysEdgesLastOneFrameThroughTheInputQueue)
{
    // Two conditions on the same key, one with isDown cleared, so that each frame also checks the
    // negated answer.
    Input::IsKeyDown down;
    down.keyName = Parameters::StringParameter("a");
    Input::IsKeyDown notDown;
    notDown.keyName = Parameters::StringParameter("a");
    notDown.isDown = false;
    Input::IsKeyHeldDown held;
    held.keyName = Parameters::StringParameter("a");
    Input::IsKeyUp up;
    up.keyName = Parameters::StringParameter("a");
    Input::IsAnyKeyDown anyDown;

    struct Expected {
        bool down, held, up;
    };
    // Frame 1 presses the key, frame 2 keeps it held, frame 3 releases it and frame 4 is idle
    // again. In frame 2 only held is true, and in frame 3 only up is.
    const std::vector<std::vector<KeyCode>> frames = {{}, {KeyCode::A}, {KeyCode::A}, {}, {}};
    const Expected expected[] = {
        {false, false, false}, {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Frame(frames[i]);
        EXPECT_EQ(down.Validate(), expected[i].down) << "frame " << i;
        // Shares the expectation of the named key, because A is the only key in these frames:
        // holding it in frame 2 is no new press.
        EXPECT_EQ(anyDown.Validate(), expected[i].down) << "frame " << i;
        EXPECT_EQ(notDown.Validate(), !expected[i].down) << "frame " << i;
        EXPECT_EQ(held.Validate(), expected[i].held) << "frame " << i;
        EXPECT_EQ(up.Validate(), expected[i].up) << "frame " << i;
    }
}

TEST_F(AppInputValueConditionsTest, VirtualButtonsAndMouseButtonsHaveTheirEdges)
{
    // The virtual button is reached through a physical key, so these checks need an input
    // configuration that maps Escape to Cancel.
    Input::IsButtonDown cancelDown;
    cancelDown.buttonName = Parameters::StringParameter("Cancel");
    Input::IsButtonHeldDown cancelHeld;
    cancelHeld.buttonName = Parameters::StringParameter("Cancel");
    Input::IsButtonUp cancelUp;
    cancelUp.buttonName = Parameters::StringParameter("Cancel");
    Input::IsMouseButtonDown rightDown;
    // The mouse button number is called button in this condition and index in the other two.
    rightDown.button = 1;
    Input::IsMouseButtonHeldDown rightHeld;
    rightHeld.index = 1;
    Input::IsMouseButtonUp rightUp;
    rightUp.index = 1;

    Frame({KeyCode::Escape}, {false, true, false});
    EXPECT_TRUE(cancelDown.Validate());
    EXPECT_TRUE(cancelHeld.Validate());
    EXPECT_TRUE(rightDown.Validate());
    EXPECT_TRUE(rightHeld.Validate());
    // Same input as the frame before: the down edges are gone while the held state stays.
    Frame({KeyCode::Escape}, {false, true, false});
    EXPECT_FALSE(cancelDown.Validate());
    EXPECT_FALSE(rightDown.Validate());
    EXPECT_TRUE(cancelHeld.Validate());
    Frame({});
    EXPECT_TRUE(cancelUp.Validate());
    EXPECT_TRUE(rightUp.Validate());
    EXPECT_FALSE(rightHeld.Validate());
}

TEST_F(AppInputValueConditionsTest, AnUnknownKeyOrButtonNameLogsAndReadsFalse)
{
    Frame({KeyCode::A});
    Input::IsKeyHeldDown key;
    key.keyName = Parameters::StringParameter("no such key");
    EXPECT_FALSE(key.Validate());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "Input: unknown key name \"no such key\""));
    // The unknown name still reads as not held, so the negated condition holds. A misspelt key
    // with isDown false is therefore true all the time, with the log as the only sign.
    key.isDown = false;
    EXPECT_TRUE(key.Validate());

    Input::IsButtonHeldDown button;
    button.buttonName = Parameters::StringParameter("Jumpp");
    EXPECT_FALSE(button.Validate());
    EXPECT_TRUE(log_.Contains("Jumpp"));
}

TEST_F(AppInputValueConditionsTest, ASceneThatIsNotLoadedHoldsByDefault)
{
    // Registering makes the name known without loading the scene, so the first check sees a scene
    // that exists but is not loaded.
    Engine::SceneManager::RegisterScene("Extra");
    Scene::IsSceneLoaded loaded;
    loaded.sceneName = Parameters::StringParameter("Extra");
    EXPECT_TRUE(loaded.Validate());
    Engine::SceneManager::LoadScene("Extra", Engine::LoadSceneMode::Additive);
    Step();
    // Stops the test if the load has not finished after the step, since the checks below would
    // then blame the condition.
    ASSERT_TRUE(Engine::SceneManager::GetSceneByName("Extra").isLoaded());
    EXPECT_FALSE(loaded.Validate());
    loaded.isLoaded = true;
    EXPECT_TRUE(loaded.Validate());
}

TEST_F(AppInputValueConditionsTest, ReachabilityIsAnExactMatch)
{
    using Engine::NetworkReachability;
    struct Case {
        NetworkReachability network;
        NetworkReachability authored;
        bool holds;
    };
    // The kinds of connection are not ranked: a carrier connection does not satisfy a condition
    // authored for the local area network, and neither of the two satisfies NotReachable.
    const Case cases[] = {
        {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::ReachableViaLocalAreaNetwork, false},
        {NetworkReachability::ReachableViaLocalAreaNetwork, NetworkReachability::ReachableViaLocalAreaNetwork, true},
        {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaLocalAreaNetwork, NetworkReachability::NotReachable, false},
        {NetworkReachability::NotReachable, NetworkReachability::NotReachable, true},
    };
    for (const Case& c : cases) {
        Engine::Network::SetReachability(c.network);
        Application::IsInternetReachable condition;
        condition.reachability = c.authored;
        EXPECT_EQ(condition.Validate(), c.holds)
            << static_cast<int>(c.network) << " against " << static_cast<int>(c.authored);
    }
}

TEST_F(AppInputValueConditionsTest, PrefixesAndSuffixesFollowTheCultureAndContainsTheCodeUnits)
{
    Engine::Culture::SetCurrent("en-US");
    // A hex escape runs on for as long as hex digits follow, so a letter from a to f placed
    // directly after one of these bytes would be swallowed by it. The "s" here ends the escape.
    const std::string precomposed = "\xC3\x85sa";        // "Åsa", U+00C5
    const std::string decomposedA = "A\xCC\x8A";         // "A" + U+030A
    const std::string endsPrecomposed = "H\xC3\x85";     // "HÅ"
    struct Case {
        const char* name;
        std::string text, value;
        bool starts, ends, contains;
    };
    // The first row shows the difference: "A" plus the combining ring equals the single letter
    // U+00C5 under the culture's comparison, so the prefix matches. Its bytes 41 CC 8A do not
    // occur in C3 85 73 61, so Contains is false. In "catnap" the run "tna" starts at index 2,
    // which is neither the start nor the end.
    const Case cases[] = {
        {"decomposed prefix", precomposed, decomposedA, true, false, false},
        {"decomposed suffix", endsPrecomposed, decomposedA, false, true, false},
        {"plain A is not the ring letter", precomposed, "A", false, false, false},
        {"an ordinal run", "catnap", "tna", false, false, true},
        {"an empty value is everywhere", "cat", "", true, true, true},
        {"the empty text", "", "", true, true, true},
    };
    for (const Case& c : cases) {
        String::StartsWith starts;
        starts.string = Parameters::StringParameter(c.text);
        starts.value = Parameters::StringParameter(c.value);
        String::EndsWith ends;
        ends.string = Parameters::StringParameter(c.text);
        ends.value = Parameters::StringParameter(c.value);
        String::Contains contains;
        contains.string = Parameters::StringParameter(c.text);
        contains.value = Parameters::StringParameter(c.value);
        EXPECT_EQ(starts.Validate(), c.starts) << c.name;
        EXPECT_EQ(ends.Validate(), c.ends) << c.name;
        EXPECT_EQ(contains.Validate(), c.contains) << c.name;
    }
}

TEST_F(AppInputValueConditionsTest, AnUnboundTextIsEmpty)
{
    String::IsNullOrEmpty empty;
    EXPECT_TRUE(empty.Validate());
    empty.string = Parameters::StringParameter("x");
    EXPECT_FALSE(empty.Validate());
    // Bound to a parameter that holds nothing.
    auto* text = build.Parameter("text", Parameters::ParameterType::String);
    // Assigning a fresh parameter first drops the constant "x" from above. Clearing constant then
    // makes the condition read the bound parameter instead.
    empty.string = Parameters::StringParameter();
    empty.string.parameter = text;
    empty.string.constant = false;
    EXPECT_TRUE(empty.Validate());
}

TEST_F(AppInputValueConditionsTest, OnlyPositivePowersOfTwoCount)
{
    struct Case {
        int value;
        bool power;
    };
    // Zero and the minimum int are the traps for a bit test: zero has no bit set and the minimum
    // has just one, the sign bit, yet neither is a positive power of two. 1 << 30 is the largest
    // power a 32-bit int can hold.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{-4, false}, Case{1 << 30, true}, Case{6, false},
                         Case{std::numeric_limits<int>::min(), false}}) {
        Math::IsPowerOfTwo condition;
        condition.value = c.value;
        EXPECT_EQ(condition.Validate(), c.power) << c.value;
    }
}

// Transitions are checked once per update, so a press takes the transition in its frame
// only, and a flag of false holds in every other frame.
TEST_F(AppInputValueConditionsTest, AKeyPressTakesItsTransitionInItsFrame)
{
    // States, transition and condition are all put together before Run creates the machine from
    // them.
    SerializedState* idle = build.State(build.Root(), "Idle");
    SerializedState* pressed = build.State(build.Root(), "Pressed");
    auto* key = build.Condition<Input::IsKeyDown>(build.Transition(idle, pressed), "space");
    key->keyName = Parameters::StringParameter("space");
    auto machine = Run();
    machine->Start();
    // Idle has to be the current state before any input arrives, otherwise the later checks would
    // say nothing about the transition.
    ASSERT_EQ(machine->State()->name(), "Idle");
    Frame({});
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "Idle");
    Frame({KeyCode::Space});
    // Update has to follow the press before another Frame call, because the down edge is gone one
    // frame later and the machine would stay in Idle.
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "Pressed");
}

} // namespace
} // namespace VisualSmTests
