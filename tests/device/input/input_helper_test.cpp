/*
 * Checks that InputHelper gives game code one view of input, whether it comes from mouse buttons
 * or from a touch screen. A test feeds a frame of mouse or finger input and then reads the helper,
 * either afterwards or from inside the frame through `during`. Mouse buttons stand in as fingers 0
 * and 1 on the desktop, while touches the engine reports are used when there are some. The
 * helper's functions do not all agree on what counts as a touch, and the tests pin down those
 * differences.
 */
#include "device/input/input_helper.h"

#include "engine/core/application.h"
#include "touch_world.h"

#include <gmock/gmock.h>

#include <functional>

using namespace Engine;
using Qor::Input::InputHelper;
using testing::ElementsAre;

namespace {

// Game code reads the helper during the frame: `during` runs in each frame's update.
class InputHelperTest : public TestSupport::TouchWorldTest {
protected:
    InputHelperTest()
    {
        runtime().AddPhaseHook(FramePhase::Update, [this] {
            // Tests that read only after the frame leave this empty, and calling an empty
            // std::function throws.
            if (during)
                during();
        });
    }
    std::function<void()> during;
};

std::vector<int> Ids(const std::vector<Touch>& touches)
{
    std::vector<int> ids;
    for (const Touch& t : touches)
        ids.push_back(t.fingerId);
    return ids;
}

std::vector<TouchPhase> Phases(const std::vector<Touch>& touches)
{
    std::vector<TouchPhase> phases;
    for (const Touch& t : touches)
        phases.push_back(t.phase);
    return phases;
}

TEST_F(InputHelperTest, OnTheDesktopTheMouseButtonsActAsFingers)
{
    std::vector<Touch> touches;
    // Starts at a value no count can have, so a hook that never ran cannot pass for "no touches".
    int count = -1;
    during = [&] {
        touches = InputHelper::Touches();
        count = InputHelper::TouchCount();
    };

    MouseFrame({100, 200}, true, true);
    EXPECT_EQ(count, 2);
    EXPECT_THAT(Ids(touches), ElementsAre(0, 1));
    EXPECT_THAT(Phases(touches), ElementsAre(TouchPhase::Began, TouchPhase::Began));
    EXPECT_EQ(touches[0].position, Vector2(100, 200));
    EXPECT_EQ(touches[0].tapCount, 1);
    EXPECT_TRUE(InputHelper::IsInputAvailable());
    EXPECT_EQ(InputHelper::GetInputScreenPosition(), Vector3(100, 200, 0));
    // Only finger 0 is listed, although both buttons are down and Touches returns two entries.
    EXPECT_THAT(InputHelper::FingerIds(), ElementsAre(0));

    Step(); // held still
    EXPECT_THAT(Phases(touches), ElementsAre(TouchPhase::Stationary, TouchPhase::Stationary));
    EXPECT_EQ(touches[0].deltaPosition, Vector2::zero);
    // The phase query has no Stationary for a held button: it answers Moved where the touch list
    // says Stationary.
    EXPECT_EQ(InputHelper::GetTouchPhase(0), TouchPhase::Moved);

    // The released button stays in the list for one frame as Ended, but the count covers held
    // buttons only, so there are two touches and a count of 1. The delta is (104 - 100, 197 - 200)
    // = (4, -3).
    MouseFrame({104, 197}, true, false);
    EXPECT_THAT(Ids(touches), ElementsAre(0, 1));
    EXPECT_THAT(Phases(touches), ElementsAre(TouchPhase::Moved, TouchPhase::Ended));
    EXPECT_EQ(touches[0].deltaPosition, Vector2(4, -3));
    EXPECT_FLOAT_EQ(touches[0].deltaTime, 1.0f / 60.0f);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(InputHelper::GetTouchLocation(0), Vector2(104, 197));

    MouseFrame({104, 197}, false);
    EXPECT_THAT(Phases(touches), ElementsAre(TouchPhase::Ended));
    EXPECT_EQ(InputHelper::GetTouchPhase(0), TouchPhase::Ended);
    EXPECT_FALSE(InputHelper::IsInputAvailable());
    EXPECT_EQ(InputHelper::GetInputScreenPosition(), Vector3::zero);
    // Without input this still returns one entry, at zero, while FingerIds is empty; the two lists
    // cannot be paired by index.
    EXPECT_THAT(InputHelper::TouchPositions(), ElementsAre(Vector3::zero));
    EXPECT_TRUE(InputHelper::FingerIds().empty());
    Step();
    EXPECT_TRUE(touches.empty());
}

TEST_F(InputHelperTest, GetTouchSynthesizesOnlyForAButtonInUse)
{
    Touch first, second;
    during = [&] {
        first = InputHelper::GetTouch(0);
        second = InputHelper::GetTouch(1);
    };
    MouseFrame({10, 10}, true);
    EXPECT_EQ(first.fingerId, 0);
    EXPECT_EQ(first.phase, TouchPhase::Began);
    // Button 1 is not in use: the engine's touch 1 is asked for, and there is none.
    EXPECT_EQ(second.fingerId, -1);
    EXPECT_TRUE(log_.Contains(LogType::Error, "Input::GetTouch: index 1 is out of range"));
}

TEST_F(InputHelperTest, TheEndOfFrameJobRecordsTheMouseAndTheDelta)
{
    // Has to come before the mouse frame: the job must be running by the end of that frame to
    // record its position.
    EXPECT_EQ(InputHelper::lastPosition(), Vector2::zero); // the first use starts the job
    MouseFrame({100, 200}, true);
    EXPECT_EQ(InputHelper::lastPosition(), Vector2(100, 200));
    Step(0.05f);
    EXPECT_FLOAT_EQ(InputHelper::deltaTime(), 0.05f);
}

TEST_F(InputHelperTest, TouchesComeFromTheTouchScreenWhenItReportsAny)
{
    Frame({Finger(2, TouchPhase::Began, {10, 20}), Finger(5, TouchPhase::Moved, {30, 40})});
    EXPECT_EQ(InputHelper::GetTouchLocation(5), Vector2(30, 40));
    // An unknown finger raises no error: its location is zero and its phase Ended, just like a
    // finger that was lifted.
    EXPECT_EQ(InputHelper::GetTouchLocation(7), Vector2::zero);
    EXPECT_EQ(InputHelper::GetTouchPhase(2), TouchPhase::Began);
    EXPECT_EQ(InputHelper::GetTouchPhase(7), TouchPhase::Ended);
    EXPECT_THAT(InputHelper::FingerIds(), ElementsAre(2, 5));
    EXPECT_THAT(InputHelper::TouchPositions(), ElementsAre(Vector3(10, 20, 0), Vector3(30, 40, 0)));
    EXPECT_EQ(InputHelper::GetInputScreenPosition(), Vector3(10, 20, 0));
    // Without touch support the count is the held mouse buttons.
    EXPECT_EQ(InputHelper::TouchCount(), 0);
    Input::SetTouchSupported(true);
    EXPECT_EQ(InputHelper::TouchCount(), 2);
}

TEST_F(InputHelperTest, OnAMobileDeviceTheEnginesTouchesAreTakenAsTheyAre)
{
    ScopedPlayMode device(true, false);
    Input::SetTouchSupported(true);
    Input::SetMobilePlatform(true);
    Frame({Finger(4, TouchPhase::Began, {10, 20})});
    EXPECT_THAT(Ids(InputHelper::Touches()), ElementsAre(4));
    EXPECT_EQ(InputHelper::GetTouch(0).fingerId, 4);
    EXPECT_EQ(InputHelper::GetTouch(1).fingerId, -1);
    EXPECT_TRUE(log_.Contains(LogType::Error, "Input::GetTouch: index 1 is out of range"));
}

TEST_F(InputHelperTest, AccelerationIsTurnedAQuarterAboutZ)
{
    InputFrame frame;
    frame.acceleration = {1, 2, 3};
    Input::Enqueue(frame);
    Step();
    // (x, y, z) becomes (-y, x, z), so (1, 2, 3) gives (-2, 1, 3).
    EXPECT_EQ(InputHelper::Acceleration(), Vector3(-2, 1, 3));
}

TEST_F(InputHelperTest, TheWorldPositionLiesAtTheReferencePointsDistance)
{
    MouseFrame(Screen(2, -1), true);
    // The reference point supplies only the depth: z comes out as its 5, while x and y follow the
    // pointer.
    const Vector3 world = InputHelper::GetInputWorldPosition({0, 0, 5});
    EXPECT_NEAR(world.x, 2.0f, 1e-3f);
    EXPECT_NEAR(world.y, -1.0f, 1e-3f);
    EXPECT_NEAR(world.z, 5.0f, 1e-3f);

    // Destroyed at once so that the next call already finds no main camera; it then answers zero
    // and logs an error.
    Object::DestroyImmediate(camera->sceneObject());
    EXPECT_EQ(InputHelper::GetInputWorldPosition({0, 0, 5}), Vector3::zero);
    EXPECT_TRUE(log_.Contains(LogType::Error, "InputHelper: there is no main camera"));
}

} // namespace
