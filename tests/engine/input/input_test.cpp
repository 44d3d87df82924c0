/*
 * Checks how queued input reports turn into the state that the Input queries answer for touches,
 * keys, mouse buttons and the wheel. Small builders make InputFrame values, a test enqueues them,
 * and a step of the engine takes one report before the queries are read. Queue and state are
 * reached through static functions, so the order of Enqueue, Step and query decides what a test
 * sees. A report lists what is held, and presses and releases come from comparing it with the
 * frame before. The last test drives a Runtime of its own and covers taking a key press away from
 * later readers.
 */
#include "engine/input/input.h"

#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// Sets only what a device would report. The delta fields are left alone, so the deltas read in the
// tests were worked out by Input.
Touch Finger(int id, TouchPhase phase, Vector2 position)
{
    Touch touch;
    touch.fingerId = id;
    touch.phase = phase;
    touch.position = position;
    return touch;
}

InputFrame Touches(std::vector<Touch> touches)
{
    InputFrame frame;
    frame.touches = std::move(touches);
    return frame;
}

InputFrame Keys(std::vector<KeyCode> keys)
{
    InputFrame frame;
    frame.keys = std::move(keys);
    return frame;
}

// Buttons are stored by index: left at 0, right at 1, and the one at 2 stays up in these tests.
InputFrame Mouse(Vector3 position, bool left, bool right = false)
{
    InputFrame frame;
    frame.mousePosition = position;
    frame.mouseButtons = {left, right, false};
    return frame;
}

class InputTest : public TestSupport::EngineTest {};

TEST_F(InputTest, EachFrameTakesOneQueuedReportAndDeltasFollowTheFinger)
{
    Input::Enqueue(Touches({Finger(3, TouchPhase::Began, {10, 20})}));
    Input::Enqueue(Touches({Finger(3, TouchPhase::Moved, {14, 17})}));
    EXPECT_EQ(Input::queuedFrames(), 2u);
    // Enqueue alone changes nothing that the queries see; the touch appears with the next step.
    EXPECT_EQ(Input::touchCount(), 0);

    Step(0.02f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vector2::zero);

    Step(0.02f);
    const Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.fingerId, 3);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, Vector2(14, 17));
    // The delta is the new position minus the last one of the same finger: 14 - 10 = 4 and 17 - 20
    // = -3. The delta time is the length of the step.
    EXPECT_EQ(moved.deltaPosition, Vector2(4, -3));
    EXPECT_FLOAT_EQ(moved.deltaTime, 0.02f);
    EXPECT_EQ(Input::queuedFrames(), 0u);
}

TEST_F(InputTest, WithTheQueueEmptyLiveTouchesStayStationaryAndEndedOnesGo)
{
    Input::Enqueue(Touches({Finger(0, TouchPhase::Moved, {5, 5}), Finger(1, TouchPhase::Ended, {9, 9})}));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // No report is left for this step. Finger 1 ended in the last frame and drops out, while
    // finger 0 stays as stationary with no movement.
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 0);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vector2::zero);
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstTouchIsReported)
{
    // The setting must not outlast this test, since DesktopDefaults expects multi-touch to be on.
    Input::SetMultiTouchEnabled(false);
    Input::Enqueue(Touches({Finger(4, TouchPhase::Began, {1, 1}), Finger(5, TouchPhase::Began, {2, 2})}));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 4);
}

TEST_F(InputTest, GetTouchOutOfRangeIsAnErrorAndAnswersACanceledTouch)
{
    Input::Enqueue(Touches({Finger(0, TouchPhase::Began, {1, 1})}));
    Step();
    // With one touch only index 0 is valid, so these are a negative index, the first one past the
    // end and one far beyond it.
    for (const int index : {-1, 1, 1000}) {
        log_.Clear();
        const Touch none = Input::GetTouch(index);
        EXPECT_EQ(none.fingerId, -1);
        EXPECT_EQ(none.phase, TouchPhase::Canceled);
        EXPECT_TRUE(log_.Contains(LogType::Error, "Input::GetTouch: index " + std::to_string(index) +
                                                      " is out of range; there are 1 touches"));
    }
}

TEST_F(InputTest, ButtonAndKeyEdgesLastOneFrameWhileHeldStateStands)
{
    Input::Enqueue(Mouse({30, 40, 0}, true));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    // Nothing is queued, so the last report stands: the button remains held, but its press is
    // over.
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::Enqueue(Mouse({30, 40, 0}, false));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Buttons run from 0 to 2. An index outside that range reads false and logs no error, which
    // the error count at the end confirms.
    for (const int button : {-1, 3})
        EXPECT_FALSE(Input::GetMouseButton(button));

    Input::Enqueue(Keys({KeyCode::Escape, KeyCode::LeftShift}));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetKey("left shift"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    Step();
    EXPECT_TRUE(Input::GetButton("Cancel"));
    EXPECT_FALSE(Input::GetButtonDown("Cancel"));
    // Naming only S releases Escape and left shift, because a key absent from a report counts as
    // up.
    Input::Enqueue(Keys({KeyCode::S}));
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Cancel"));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKeyDown("s"));
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(InputTest, TheScrollDeltaLastsOnlyForTheFrameOfItsReport)
{
    InputFrame scrolled = Mouse({30, 40, 0}, true);
    scrolled.mouseScrollDelta = {0, -2};
    Input::Enqueue(scrolled);
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -2));
    // The report stands for the held button and the position, but the wheel stopped.
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero);
}

TEST_F(InputTest, AnyKeyDownHoldsInTheFrameAKeyOrMouseButtonWentDown)
{
    EXPECT_FALSE(Input::anyKeyDown());
    Input::Enqueue(Mouse({0, 0, 0}, false, true));
    Step();
    EXPECT_TRUE(Input::anyKeyDown());
    Step(); // still held
    EXPECT_FALSE(Input::anyKeyDown());

    // The right button is still held from the first report, so the only new press in this one is
    // A.
    InputFrame both = Keys({KeyCode::A});
    both.mouseButtons = {false, true, false};
    Input::Enqueue(both);
    Step();
    EXPECT_TRUE(Input::anyKeyDown());
    // Another key while the first stays held; then only releases.
    both.keys = {KeyCode::A, KeyCode::Space};
    Input::Enqueue(both);
    Step();
    EXPECT_TRUE(Input::anyKeyDown());
    // An empty report lets go of A, Space and the right button together; releases do not count as
    // a key going down.
    Input::Enqueue(Keys({}));
    Step();
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, AnyKeyHoldsWhileAKeyOrMouseButtonIsHeld)
{
    EXPECT_FALSE(Input::anyKey());
    Input::Enqueue(Mouse({0, 0, 0}, false, true));
    Step();
    EXPECT_TRUE(Input::anyKey());
    Step(); // the last report stands: still held, without an edge
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    // The hold passes from the mouse button to a key within one step, and a modifier key counts
    // like any other.
    Input::Enqueue(Keys({KeyCode::LeftShift}));
    Step();
    EXPECT_TRUE(Input::anyKey());
    Input::Enqueue(Keys({}));
    Step();
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, UnknownKeyAndButtonNamesAreLoggedAndReadFalse)
{
    // Escape is held so that an unknown name reads false while there is real input, not merely
    // because nothing is pressed.
    Input::Enqueue(Keys({KeyCode::Escape}));
    Step();
    EXPECT_FALSE(Input::GetKey("hyper"));
    EXPECT_TRUE(log_.Contains(LogType::Error, "Input: unknown key name \"hyper\""));
    EXPECT_FALSE(Input::GetButtonDown("Fire9"));
    EXPECT_TRUE(log_.Contains(LogType::Error, "Input: unknown button \"Fire9\""));
}

TEST_F(InputTest, DesktopDefaults)
{
    EXPECT_FALSE(Input::touchSupported());
    EXPECT_FALSE(Input::isMobilePlatform());
    EXPECT_TRUE(Input::multiTouchEnabled());
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
}

} // namespace

TEST(InputConsumeTest, APressTakenByOneReceiverIsGoneForTheRestOfTheFrameOnly)
{
    Runtime runtime({false, false});
    Input::Enqueue(Keys({KeyCode::Escape, KeyCode::Space}));
    // The empty report between the two presses is needed: without it Escape would stay held and
    // the third frame would have no new press.
    Input::Enqueue(Keys({}));
    Input::Enqueue(Keys({KeyCode::Escape}));
    runtime.Step(1.0f / 60.0f);
    // Taking the press clears only the down edge of this key. The first call answers true, later
    // readers in the frame see no press, and the held state is untouched.
    EXPECT_TRUE(Input::ConsumeKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::ConsumeKeyDown(KeyCode::Escape)) << "a second receiver gets nothing";
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "the key is still held";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space)) << "other keys keep their press";
    runtime.Step(1.0f / 60.0f);
    EXPECT_FALSE(Input::ConsumeKeyDown(KeyCode::Escape)) << "no press in a frame without one";
    runtime.Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the next press is new";
    EXPECT_TRUE(Input::ConsumeKeyDown(KeyCode::Escape));
}
