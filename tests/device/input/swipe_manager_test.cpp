/*
 * Feeds finger and mouse frames to the SwipeManager and checks the swipes it tracks and the events
 * it raises. A finger that goes down is tracked as a new swipe, becomes a started one once it has
 * moved far enough from its first position, is updated in each frame it is reported and ends when
 * it is no longer there. Starts are raised before updates within a frame. The distance needed
 * depends on the physical size of the screen, so the fixture sets one before each test.
 */
#include "device/input/swipe_manager.h"

#include "touch_world.h"

#include <gmock/gmock.h>

using namespace Engine;
using Qor::Input::Swipe;
using Qor::Input::SwipeManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A phone-sized screen (1920 x 1080 at 440 dpi, about 5 inches) unless a test makes it a
// tablet; the manager's events are written to `events` as "<event>:<finger>".
class SwipeManagerTest : public TestSupport::TouchWorldTest {
protected:
    SwipeManagerTest()
    {
        Screen::SetResolution(1920, 1080);
        Screen::SetDpi(440);
        manager = SwipeManager::Instance();
        manager->OnSwipeStart.Add([this](Swipe& s) { events.push_back("Start:" + std::to_string(s.FingerId)); });
        manager->OnSwipeUpdate.Add([this](Swipe& s) { events.push_back("Update:" + std::to_string(s.FingerId)); });
        manager->OnSwipeEnd.Add([this](Swipe& s) { events.push_back("End:" + std::to_string(s.FingerId)); });
    }

    // Empties the list as it returns it, so each check sees only the events since the last one.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    SwipeManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(SwipeManagerTest, InstanceMakesOneHiddenPersistentManager)
{
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(SwipeManager::Instance(), manager);
    SceneObject* object = manager->sceneObject();
    EXPECT_EQ(object->name(), "_SwipeManager");
    EXPECT_EQ(object->hideFlags(), 9u);
    EXPECT_EQ(object->scene(), runtime().dontDestroyOnLoadScene());

    // A Handle rather than a pointer, because the manager on this object removes it within the
    // next frame and the test must be able to see that.
    Handle<SceneObject> duplicate = SceneObject::Create("Duplicate");
    duplicate->AddComponent<SwipeManager>();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(SwipeManager::Instance(), manager);
}

// The limit itself is not enough: 3 pixels leave the swipe new, 3.01 start it. Until then
// swipeCount and GetSwipe include it, but Swipes does not.
TEST_F(SwipeManagerTest, OnAPhoneASwipeStartsPastThreePixels)
{
    Frame({Finger(0, TouchPhase::Began, {100, 100})});
    Frame({Finger(0, TouchPhase::Moved, {103, 100})});
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(SwipeManager::swipeCount(), 1);
    EXPECT_TRUE(SwipeManager::Swipes().empty());
    EXPECT_TRUE(SwipeManager::GetSwipe(0)->IsNew);

    Frame({Finger(0, TouchPhase::Moved, {103.01f, 100})});
    EXPECT_THAT(TakeEvents(), ElementsAre("Start:0", "Update:0"));
    EXPECT_THAT(SwipeManager::Swipes(), ElementsAre(SwipeManager::GetSwipe(0)));

    // A finger reported as Ended is still there and gives one more update; the end follows in the
    // next frame, when it is missing.
    Frame({Finger(0, TouchPhase::Ended, {103.01f, 100})});
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("Update:0", "End:0"));
    EXPECT_EQ(SwipeManager::swipeCount(), 0);
    EXPECT_EQ(SwipeManager::GetSwipe(0), nullptr);
}

TEST_F(SwipeManagerTest, OnATabletFivePixelsAreNoSwipeAndLiftingRaisesNothing)
{
    // 2560 pixels across the diagonal at 264 dpi are about 9.7 inches. The change comes after the
    // manager was made, so the size cannot be fixed at its creation. A swipe that never started
    // also ends without an event.
    Screen::SetResolution(2048, 1536);
    Screen::SetDpi(264);
    Frame({Finger(0, TouchPhase::Began, {100, 100})});
    Frame({Finger(0, TouchPhase::Moved, {105, 100})});
    Frame({Finger(0, TouchPhase::Ended, {105, 100})});
    Step();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(SwipeManager::swipeCount(), 0);
}

TEST_F(SwipeManagerTest, ASwipesDirectionAndSpeed)
{
    Frame({Finger(0, TouchPhase::Began, {100, 100})});
    Frame({Finger(0, TouchPhase::Moved, {110, 101})});
    Frame({Finger(0, TouchPhase::Moved, {114, 101})});
    const Swipe* swipe = SwipeManager::GetSwipe(0);
    ASSERT_NE(swipe, nullptr);
    // Pixels per frame, not per second: 114 - 110 = 4, with the time step left out.
    EXPECT_EQ(swipe->Velocity(), Vector2(4, 0)); // this frame's movement
    const Vector2 direction = (swipe->Position - swipe->StartPosition).Normalized();
    EXPECT_GT(direction.x, 0.99f); // to the right
    EXPECT_FLOAT_EQ(swipe->distanceFromStart(), Vector2(14, 1).Magnitude());
    EXPECT_NEAR(swipe->Duration(), 2.0f / 60.0f, 1e-5f);
    EXPECT_TRUE(swipe->IsValid());
}

TEST_F(SwipeManagerTest, TwoFingersSwipeIndependently)
{
    Frame({Finger(0, TouchPhase::Began, {100, 100}), Finger(1, TouchPhase::Began, {500, 500})});
    Frame({Finger(0, TouchPhase::Moved, {100, 90}), Finger(1, TouchPhase::Moved, {501, 500})});
    EXPECT_THAT(TakeEvents(), ElementsAre("Start:0", "Update:0"));
    // Finger 1 is now 10 pixels from its start at 500 and so begins its swipe, but its velocity
    // counts from the last position: 490 - 501 = -11.
    Frame({Finger(0, TouchPhase::Moved, {100, 80}), Finger(1, TouchPhase::Moved, {490, 500})});
    EXPECT_THAT(TakeEvents(), ElementsAre("Start:1", "Update:0", "Update:1"));
    EXPECT_EQ(SwipeManager::GetSwipe(0)->Velocity(), Vector2(0, -10));
    EXPECT_EQ(SwipeManager::GetSwipe(1)->Velocity(), Vector2(-11, 0));
    Frame({Finger(1, TouchPhase::Moved, {480, 500})}); // finger 0 lifted
    EXPECT_THAT(TakeEvents(), ElementsAre("End:0", "Update:1"));
}

TEST_F(SwipeManagerTest, APausedManagerKeepsItsSwipesAndEndsThemAfterwards)
{
    Frame({Finger(0, TouchPhase::Began, {100, 100})});
    Frame({Finger(0, TouchPhase::Moved, {120, 100})});
    TakeEvents();
    EXPECT_TRUE(manager->Pause());
    EXPECT_FALSE(manager->Pause());
    // The finger lifts while the manager is paused, so the swipe is kept; the first frame after
    // Continue finds no finger and raises the end then.
    Frame({Finger(0, TouchPhase::Ended, {120, 100})});
    Step();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(SwipeManager::swipeCount(), 1);
    EXPECT_TRUE(manager->Continue());
    EXPECT_FALSE(manager->Continue());
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("End:0"));
}

TEST_F(SwipeManagerTest, ResetReturnsTheSwipesSilently)
{
    Frame({Finger(0, TouchPhase::Began, {100, 100})});
    Frame({Finger(0, TouchPhase::Moved, {120, 100})});
    TakeEvents();
    // Unlike a lifted finger, this drops a started swipe without an End, so listeners are not
    // told.
    SwipeManager::Reset();
    EXPECT_EQ(SwipeManager::swipeCount(), 0);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(SwipeManagerTest, TheMouseSwipesAsFingerZero)
{
    MouseFrame({100, 100}, true, true);
    MouseFrame({90, 100}, true, true);
    EXPECT_THAT(TakeEvents(), ElementsAre("Start:0", "Update:0"));
    EXPECT_EQ(SwipeManager::swipeCount(), 1); // only button 0 is followed
    EXPECT_EQ(SwipeManager::GetSwipe(0)->Velocity(), Vector2(-10, 0));
    // The release ends the swipe in this same frame without a last update, although button 1 is
    // still down.
    MouseFrame({90, 100}, false, true);
    EXPECT_THAT(TakeEvents(), ElementsAre("End:0"));
}

} // namespace
