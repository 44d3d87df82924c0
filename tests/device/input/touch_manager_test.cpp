/*
 * Scripted touch and mouse frames drive a TouchManager here, and the tests check what it reports
 * and in which order. Two channels write to one shared journal: the messages a box's TouchReceiver
 * gets and the events the manager raises, so their relative order is checked too. The fixture's
 * constructor builds the boxes, SetUp then sets the device flags and creates the manager, and a
 * test alternates between running frames and taking the journal.
 */
#include "device/input/touch_manager.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/registration.h"
#include "touch_world.h"

#include <gmock/gmock.h>

using namespace Engine;
using Qor::Input::TouchManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes the touch messages it receives to the journal as "<object>.<message>".
class TouchReceiver : public ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    void OnTouchEnter(const Touch& touch) { Note("OnTouchEnter", touch); }
    void OnTouchExit(const Touch& touch) { Note("OnTouchExit", touch); }
    void OnTouchMove(const Touch& touch) { Note("OnTouchMove", touch); }

    // Stays -1 until a message arrives, which keeps "no message" apart from finger 0.
    int lastFinger = -1;

private:
    void Note(const char* message, const Touch& touch)
    {
        lastFinger = touch.fingerId;
        TestSupport::Journal().push_back(name() + "." + message);
    }
};

// RTTR runs this block during static initialisation, so the type and its three handlers can be
// found by name before the first test starts.
RTTR_REGISTRATION
{
    Engine::Reflection::Class<TouchReceiver>("Tests.TouchReceiver")
        .Method("OnTouchEnter", &TouchReceiver::OnTouchEnter)
        .Method("OnTouchExit", &TouchReceiver::OnTouchExit)
        .Method("OnTouchMove", &TouchReceiver::OnTouchMove);
}

// A phone with two overlapping boxes: A, wide, at the back over x -3..1; B, small, in front
// over x 0..2. Where they overlap (x 0..1) B is nearer and wins.
class TouchManagerTest : public TestSupport::TouchWorldTest {
protected:
    TouchManagerTest()
    {
        // The journal is shared and outlives this fixture, so entries from an earlier test must go
        // first.
        Journal().clear();
        // Centre and size give the extents: A covers x -3..1 and z 1.5..2.5, B covers x 0..2 and z
        // -0.5..0.5. Both span y -1..1. Seen from the camera at z -10, B's front face is the
        // nearer one.
        a = Box("A", {-1, 0, 2}, {4, 2, 1});
        b = Box("B", {1, 0, 0}, {2, 2, 1});
        a->AddComponent<TouchReceiver>();
        b->AddComponent<TouchReceiver>();
    }

    void SetUp() override
    {
        Input::SetTouchSupported(true);
        Input::SetMobilePlatform(true);
        CreateManager();
    }

    // Both SetUp variants come through here. The listeners are attached straight after
    // construction, so the first frame a test runs is already recorded.
    void CreateManager()
    {
        manager = std::make_unique<TouchManager>(Physics::AllLayers);
        Record(*manager);
    }

    // Writes the manager's events to the journal as "<event>" or "<event>(<object>)".
    static void Record(TouchManager& m)
    {
        // The returned closure copies the pointer and outlives this call, so event must point to
        // storage that lasts, as the string literals below do.
        auto plain = [](const char* event) { return [event](const Touch&) { Journal().push_back(event); }; };
        auto onObject = [](const char* event) {
            // The object is dereferenced without a check: collider events are expected only with
            // an object to name.
            return [event](const Touch&, SceneObject* o) { Journal().push_back(std::string(event) + "(" + o->name() + ")"); };
        };
        m.OnTouchBegin.Add(plain("Begin"));
        m.OnTouchMoved.Add(plain("Moved"));
        m.OnTouchEnded.Add(plain("Ended"));
        m.OnTouchColliderBegin.Add(onObject("ColliderBegin"));
        m.OnTouchColliderEnter.Add(onObject("ColliderEnter"));
        m.OnTouchColliderExit.Add(onObject("ColliderExit"));
        m.OnTouchColliderMove.Add(onObject("ColliderMove"));
        m.OnTouchColliderEnded.Add(onObject("ColliderEnded"));
    }

    static std::vector<std::string>& Journal() { return TestSupport::Journal(); }
    // Hands over the entries and leaves an empty list, so an expectation covers just the frames
    // since the previous take.
    std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    // Held by pointer so that a test can destroy the manager while frames go on.
    std::unique_ptr<TouchManager> manager;
};

TEST_F(TouchManagerTest, AFingerSlidingFromTheBackObjectOntoTheOverlappingFrontOne)
{
    // World x -2 is pixel 300, over A alone. A beginning touch raises ColliderBegin but sends the
    // object no message.
    Frame({Finger(0, TouchPhase::Began, Screen(-2, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("Begin", "ColliderBegin(A)"));

    Frame({Finger(0, TouchPhase::Moved, Screen(-1, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnTouchMove", "ColliderMove(A)", "Moved"));

    // Changing objects takes one frame: the old object is left first, then the new one is entered
    // and also gets the move. The general Moved event comes last.
    Frame({Finger(0, TouchPhase::Moved, Screen(0.5f, 0))}); // over both: B is in front
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnTouchExit", "ColliderExit(A)", "B.OnTouchEnter", "ColliderEnter(B)",
                                           "B.OnTouchMove", "ColliderMove(B)", "Moved"));

    Step(); // held still: Stationary does nothing
    EXPECT_THAT(TakeJournal(), IsEmpty());

    // Lifting the finger sends the same OnTouchExit message as sliding off, but the event is
    // ColliderEnded instead of ColliderExit.
    Frame({Finger(0, TouchPhase::Ended, Screen(0.5f, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("B.OnTouchExit", "ColliderEnded(B)", "Ended"));
    EXPECT_EQ(b->GetComponent<TouchReceiver>()->lastFinger, 0);
}

TEST_F(TouchManagerTest, EmptySpaceToAnObjectAndBackOut)
{
    // A starts at x -3, so x -4 hits nothing and only the general event comes.
    Frame({Finger(1, TouchPhase::Began, Screen(-4, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("Begin"));

    Frame({Finger(1, TouchPhase::Moved, Screen(-2, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnTouchEnter", "ColliderEnter(A)", "A.OnTouchMove", "ColliderMove(A)",
                                           "Moved"));

    // y 3 is above A's top edge at y 1. With no new object there is an exit but no collider move.
    Frame({Finger(1, TouchPhase::Moved, Screen(-2, 3))});
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnTouchExit", "ColliderExit(A)", "Moved"));

    // Over empty space a move gives only Moved, and a canceled touch is reported as Ended.
    Frame({Finger(1, TouchPhase::Moved, Screen(-2, 4))});
    Frame({Finger(1, TouchPhase::Canceled, Screen(-2, 4))});
    EXPECT_THAT(TakeJournal(), ElementsAre("Moved", "Ended"));
}

TEST_F(TouchManagerTest, WithoutMultiTouchOnlyTheFirstFingerIsFollowed)
{
    Frame({Finger(0, TouchPhase::Began, Screen(-2, 0)), Finger(1, TouchPhase::Began, Screen(1.5f, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("Begin", "ColliderBegin(A)"));
    Frame({Finger(0, TouchPhase::Moved, Screen(-2, 0.5f)), Finger(1, TouchPhase::Moved, Screen(1.5f, 0.5f))});
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnTouchMove", "ColliderMove(A)", "Moved"));

    // Finger 1 began while it was being ignored, so its first followed move enters B as if from
    // empty space. The fingers are handled one after the other, with finger 0's whole sequence
    // first.
    manager->AllowMultiTouch = true;
    Frame({Finger(0, TouchPhase::Moved, Screen(-2, 0)), Finger(1, TouchPhase::Moved, Screen(1.5f, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnTouchMove", "ColliderMove(A)", "Moved", "B.OnTouchEnter",
                                           "ColliderEnter(B)", "B.OnTouchMove", "ColliderMove(B)", "Moved"));
}

TEST_F(TouchManagerTest, WithoutNotifyColliderTheEventsComeButNoMessages)
{
    // Only the "<object>.<message>" entries disappear; the events keep their order.
    manager->NotifyCollider = false;
    Frame({Finger(0, TouchPhase::Began, Screen(-2, 0))});
    Frame({Finger(0, TouchPhase::Moved, Screen(1.5f, 0))});
    Frame({Finger(0, TouchPhase::Ended, Screen(1.5f, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("Begin", "ColliderBegin(A)", "ColliderExit(A)", "ColliderEnter(B)",
                                           "ColliderMove(B)", "Moved", "ColliderEnded(B)", "Ended"));
}

TEST_F(TouchManagerTest, TheLayerMaskHidesObjectsFromTheRay)
{
    b->SetLayer(9);
    // All bits except bit 9 are set. At x 0.5 B would win, but the ray now passes it and reaches A
    // behind.
    manager->LayerMask = ~(1 << 9);
    Frame({Finger(0, TouchPhase::Began, Screen(0.5f, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("Begin", "ColliderBegin(A)"));
}

TEST_F(TouchManagerTest, AnObjectWithABodyAnswersForItsChildColliders)
{
    // Cat has a body but no collider. The ray hits Paw, which covers y 2.5..3.5 and so lies clear
    // of A, and the event names Cat, the owner of the body.
    SceneObject* cat = SceneObject::Create("Cat");
    cat->AddComponent<Rigidbody>();
    Box("Paw", {-1, 3, 0}, {1, 1, 1})->SetParent(cat);
    Frame({Finger(0, TouchPhase::Began, Screen(-1, 3))});
    EXPECT_THAT(TakeJournal(), ElementsAre("Begin", "ColliderBegin(Cat)"));
}

TEST_F(TouchManagerTest, ADestroyedObjectCountsAsNone)
{
    Frame({Finger(0, TouchPhase::Began, Screen(-2, 0))});
    // The finger is still on A here. The later frames must bring neither an exit nor a
    // ColliderEnded for it, and the member a must not be used from here on.
    Object::DestroyImmediate(a);
    TakeJournal();
    Frame({Finger(0, TouchPhase::Moved, Screen(-2, 0.5f))});
    Frame({Finger(0, TouchPhase::Ended, Screen(-2, 0.5f))});
    EXPECT_THAT(TakeJournal(), ElementsAre("Moved", "Ended"));
}

TEST_F(TouchManagerTest, WithoutAMainCameraTheTouchEventsStillCome)
{
    // Without a camera no object is found, although x -2 lies over A. Begin, Moved and Ended still
    // come, and an error is logged.
    Object::DestroyImmediate(camera->sceneObject());
    Frame({Finger(0, TouchPhase::Began, Screen(-2, 0))});
    Frame({Finger(0, TouchPhase::Moved, Screen(-1, 0))});
    Frame({Finger(0, TouchPhase::Ended, Screen(-1, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("Begin", "Moved", "Ended"));
    EXPECT_TRUE(log_.Contains(LogType::Error,
                              "Camera has been destroyed or is not set, touch input will not be recognized"));
}

TEST_F(TouchManagerTest, PausingForgetsTheFingersAndHoldsTheJobUntilContinued)
{
    Frame({Finger(0, TouchPhase::Began, Screen(-2, 0))});
    TakeJournal();
    EXPECT_TRUE(manager->Pause());
    EXPECT_FALSE(manager->Pause());
    EXPECT_TRUE(manager->IsPaused());
    // The finger moves across A, but the held job reports nothing.
    Frame({Finger(0, TouchPhase::Moved, Screen(-1, 0))});
    EXPECT_THAT(TakeJournal(), IsEmpty());

    manager->UpdateTouch(); // a direct call works while paused; the finger was forgotten
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnTouchEnter", "ColliderEnter(A)", "A.OnTouchMove", "ColliderMove(A)",
                                           "Moved"));

    manager->DoReset(); // clears the flag but leaves the job held
    EXPECT_FALSE(manager->IsPaused());
    Frame({Finger(0, TouchPhase::Moved, Screen(-1, 0.5f))});
    EXPECT_THAT(TakeJournal(), IsEmpty());

    // DoReset cleared the flag, so Pause succeeds again. That brings the flag back in line with
    // the held job, and Continue can then release it.
    EXPECT_TRUE(manager->Pause());
    EXPECT_TRUE(manager->Continue());
    EXPECT_FALSE(manager->Continue());
    // The direct update had already entered A. A second enter shows that this was forgotten as
    // well.
    Frame({Finger(0, TouchPhase::Moved, Screen(-1, 0))});
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnTouchEnter", "ColliderEnter(A)", "A.OnTouchMove", "ColliderMove(A)",
                                           "Moved"));
}

class DesktopTouchManagerTest : public TouchManagerTest {
protected:
    // Leaves out the base SetUp on purpose: the touch and mobile flags keep the values the engine
    // fixture gives them, and the mouse is followed.
    void SetUp() override { CreateManager(); }
};

TEST_F(DesktopTouchManagerTest, TheMouseIsTheFinger)
{
    // Pressing the left button begins the touch, moving with it held moves the touch, and
    // releasing it ends the touch at the same point.
    MouseFrame(Screen(-2, 0), true);
    MouseFrame(Screen(1.5f, 0), true);
    MouseFrame(Screen(1.5f, 0), false);
    EXPECT_THAT(TakeJournal(), ElementsAre("Begin", "ColliderBegin(A)", "A.OnTouchExit", "ColliderExit(A)",
                                           "B.OnTouchEnter", "ColliderEnter(B)", "B.OnTouchMove", "ColliderMove(B)",
                                           "Moved", "B.OnTouchExit", "ColliderEnded(B)", "Ended"));
}

TEST_F(TouchManagerTest, ADestroyedManagerStopsFollowing)
{
    Frame({Finger(0, TouchPhase::Began, Screen(-2, 0))});
    manager.reset();
    // Drops the begin entries and whatever the destruction may have written, so the check below
    // covers only the frame after it.
    TakeJournal();
    Frame({Finger(0, TouchPhase::Moved, Screen(-1, 0))});
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

} // namespace
