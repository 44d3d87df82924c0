/*
 * Checks how GestureKit keeps its recognizers and passes touches to them: order, duplicates,
 * removal during a step, switching off, lifetime and handlers that throw. The tests queue scripted
 * touches, run a frame for each report, and count or list what the handlers hear. The kit holds
 * recognizers weakly, so a test must keep its own shared pointer for as long as it expects to hear
 * something.
 */
#include "engine/gestures/gesture_kit.h"

#include "engine/core/scene_object.h"
#include "engine/gestures/tap_recognizer.h"
#include "gesture_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace GestureTests {
namespace {

using Engine::Gestures::GestureKit;
using Engine::Gestures::GestureRecognizer;
using Engine::Gestures::TapRecognizer;

class GestureKitTest : public GestureTest {
protected:
    void SetUp() override { UseScreen(kPhone); }
    // A path of one point gives three frames: down, lift at the same place, and one without
    // touches.
    void Tap() { Stroke({{0, 0}}); }
    GestureKit& kit() { return GestureKit::Current(); }
};

TEST_F(GestureKitTest, AddingTwiceKeepsOneEntryThatOneRemovalTakesOut)
{
    int heard = 0;
    auto tap = Added(std::make_shared<TapRecognizer>(), heard);
    // Added has already put it in the kit. A second entry could make one tap count twice or
    // outlast the single Remove below.
    kit().Add(tap);
    EXPECT_TRUE(kit().Contains(tap.get()));
    Tap();
    EXPECT_EQ(heard, 1);

    kit().Remove(tap.get());
    EXPECT_FALSE(kit().Contains(tap.get()));
    Tap();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(kit().Contains(nullptr));
}

TEST_F(GestureKitTest, TheGlobalSwitchSilencesEveryRecognizer)
{
    int heard = 0;
    auto tap = Added(std::make_shared<TapRecognizer>(), heard);
    kit().SetEnabled(false);
    Tap();
    EXPECT_EQ(heard, 0);
    // Switching the kit off keeps its entries, so no new Add is needed afterwards.
    EXPECT_TRUE(kit().Contains(tap.get()));
    kit().SetEnabled(true);
    Tap();
    EXPECT_EQ(heard, 1);
}

TEST_F(GestureKitTest, RecognizersHearInTheOrderAddedAndOneRemovedDuringAStepHearsNoMore)
{
    std::vector<std::string> heard;
    auto first = std::make_shared<TapRecognizer>();
    auto second = std::make_shared<TapRecognizer>();
    auto third = std::make_shared<TapRecognizer>();
    first->recognized.Add([&](GestureRecognizer&) {
        heard.push_back("first");
        // Removes an entry the running step has not reached yet; it must be skipped without the
        // third being lost.
        kit().Remove(second.get());
    });
    second->recognized.Add([&](GestureRecognizer&) { heard.push_back("second"); });
    third->recognized.Add([&](GestureRecognizer&) { heard.push_back("third"); });
    kit().Add(first);
    kit().Add(second);
    kit().Add(third);
    // If this moved it to the end, the order would be second, third, first, and "second" would be
    // heard before its removal.
    kit().Add(first); // keeps its place
    Tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
}

TEST_F(GestureKitTest, ARecognizerThatTakesItselfOutHearsNotEvenItsCompletion)
{
    std::vector<std::string> heard;
    auto tap = std::make_shared<TapRecognizer>();
    tap->recognized.Add([&](GestureRecognizer& self) {
        heard.push_back("recognized");
        // The local shared pointer keeps the recognizer alive while its own handler takes it out.
        kit().Remove(&self);
    });
    tap->completed.Add([&](GestureRecognizer&) { heard.push_back("completed"); });
    kit().Add(tap);
    Tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"recognized"}));
}

TEST_F(GestureKitTest, ARecognizerItsOwnerDropsIsNotKeptAlive)
{
    int heard = 0;
    auto kept = Added(std::make_shared<TapRecognizer>(), heard);
    int droppedHeard = 0;
    // The shared pointer that Added returns is a temporary and dies at the end of this statement,
    // leaving only weak references.
    std::weak_ptr<TapRecognizer> dropped = Added(std::make_shared<TapRecognizer>(), droppedHeard);
    EXPECT_TRUE(dropped.expired());
    Tap();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(droppedHeard, 0);
}

TEST_F(GestureKitTest, ADisabledRecognizerHearsNothingAndStartsAfreshWhenSwitchedOn)
{
    int heard = 0;
    auto tap = Added(std::make_shared<TapRecognizer>(), heard);
    Frame({Finger(Engine::TouchPhase::Began, {0, 0})});
    tap->SetEnabled(false);
    // The lift happens while the recognizer is off, so the touch begun earlier must not turn into
    // a tap once it is on again.
    Frame({Finger(Engine::TouchPhase::Ended, {0, 0})});
    tap->SetEnabled(true);
    Frame({});
    EXPECT_EQ(heard, 0);
    Tap();
    EXPECT_EQ(heard, 1);
}

// Reads in its Update whether the tap of this frame was heard.
class TapReader : public Engine::Component {
public:
    bool heard = false;
    bool seenInUpdate = false;
    void Update() override
    {
        if (heard)
            seenInUpdate = true;
    }
};

TEST_F(GestureKitTest, GesturesAreRecognizedBeforeTheComponentsUpdate)
{
    auto* reader = Engine::SceneObject::Create("Reader")->AddComponent<TapReader>();
    auto tap = std::make_shared<TapRecognizer>();
    tap->recognized.Add([reader](GestureRecognizer&) { reader->heard = true; });
    kit().Add(tap);
    Frame({Finger(Engine::TouchPhase::Began, {0, 0})});
    // The test stops at the lift's frame. Tap() would add an empty frame, whose Update would see
    // the flag even if gestures were recognized after the components.
    Frame({Finger(Engine::TouchPhase::Ended, {0, 0})});
    EXPECT_TRUE(reader->heard);
    EXPECT_TRUE(reader->seenInUpdate);
}

TEST_F(GestureKitTest, AHandlerThatThrowsIsLoggedAndTheNextRecognizerStillHears)
{
    int heard = 0;
    auto throwing = std::make_shared<TapRecognizer>();
    throwing->recognized.Add([](GestureRecognizer&) { throw std::runtime_error("tap handler failed"); });
    // Added first, so that its exception comes before the other recognizer's turn.
    kit().Add(throwing);
    auto next = Added(std::make_shared<TapRecognizer>(), heard);
    Tap();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Exception, "tap handler failed"));
}

} // namespace
} // namespace GestureTests
