/*
 * Feeds mouse and touch frames to canvas images and checks which handlers hear which events, and
 * in what order. The tests build images at offsets from the middle of the screen, attach handler
 * components that note what they hear, then call Mouse or Touches once per simulated frame. Take
 * hands over the events noted since its last call, so each expectation covers just the frames
 * since the one before. A press or click needs at least two frames, one with the button or finger
 * down and one with it up.
 */
#include "pointer_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using UiTest::HeardEvents;

// Lies outside the images in the tests that use it, so moving here leaves whatever was hovered and
// pressing here hits nothing.
constexpr Vector2 nowhere{5, 5};
constexpr Vector2 centre{100, 50};
// Held flags in the order left, right, middle, the same order as ButtonCase::index.
constexpr std::array<bool, 3> left{true, false, false};

class CanvasPointerEventsTest : public UiTest::PointerFixture {};

TEST_F(CanvasPointerEventsTest, MovingFromAChildToItsSiblingExitsAndEntersBelowTheSharedParent)
{
    // The parent spans x 40..160 on the screen, its children 50..90 and 110..150.
    Image* parent = MakeImage("Parent", {0, 0}, {120, 60});
    parent->sceneObject()->AddComponent<UiTest::EnterExitOnly>();
    MakeImage("A", {-30, 0}, {40, 40}, parent->transform())->sceneObject()->AddComponent<UiTest::EnterExitOnly>();
    MakeImage("B", {30, 0}, {40, 40}, parent->transform())->sceneObject()->AddComponent<UiTest::EnterExitOnly>();

    Mouse(nowhere);
    EXPECT_THAT(Take(), IsEmpty());
    Mouse({70, 50});
    EXPECT_THAT(Take(), ElementsAre("Parent enter", "A enter"));
    Mouse({130, 50});
    EXPECT_THAT(Take(), ElementsAre("A exit", "B enter"));
    Mouse({100, 50}); // the parent's own gap between them
    EXPECT_THAT(Take(), ElementsAre("B exit"));
    Mouse(nowhere);
    EXPECT_THAT(Take(), ElementsAre("Parent exit"));
}

struct GestureCase {
    const char* name;
    int threshold;
    // Compared with the threshold above: 9 of 10 is still a click, while 10 of 10 already starts a
    // drag.
    float move; // pixels to the right while held
    std::vector<std::string> heard;
};

class Gesture : public UiTest::PointerFixture, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gesture, ClicksOnlyWithoutADrag)
{
    const GestureCase& c = GetParam();
    SCOPED_TRACE(c.name);
    system_->pixelDragThreshold = c.threshold;
    MakeImage("Button", {0, 0}, {80, 80})->sceneObject()->AddComponent<UiTest::PressAndDrag>();
    // Hovering first puts the pointer in place, so the press in the next frame comes with no
    // movement of its own.
    Mouse(centre);
    Mouse(centre, left);
    // The button stays held while the pointer moves, and the image reaches 40 pixels to each side
    // of the centre, so even the longest move of 20 stays on it. Whether a click follows therefore
    // depends on the threshold alone.
    Mouse({centre.x + c.move, centre.y}, left);
    Mouse({centre.x + c.move, centre.y});
    EXPECT_EQ(Take(), c.heard);
}

// The third case moves 20 pixels, which would be a drag at a threshold of 10 but is a click at 30,
// so it shows that the system's own setting is read. Once a drag has begun, the release brings an
// end in place of the click.
const GestureCase gestureCases[] = {
    {"below the threshold", 10, 9, {"Button down", "Button potential", "Button up", "Button click"}},
    {"at the threshold", 10, 10,
     {"Button down", "Button potential", "Button begin", "Button drag", "Button up", "Button end"}},
    {"a higher threshold of the system", 30, 20, {"Button down", "Button potential", "Button up", "Button click"}},
};

INSTANTIATE_TEST_SUITE_P(Threshold, Gesture, ::testing::ValuesIn(gestureCases));

TEST_F(CanvasPointerEventsTest, TheDropComesBeforeTheEndOfTheDrag)
{
    MakeImage("Item", {-50, 0})->sceneObject()->AddComponent<UiTest::PressAndDrag>();
    MakeImage("Container", {50, 0})->sceneObject()->AddComponent<UiTest::DropOnly>();
    Mouse({50, 50}, left);
    // The item's centre is at x 50 and the container's at x 150. This first move of 50 pixels
    // passes the threshold, so begin and the first drag are heard in the same frame; the next move
    // adds only a drag.
    Mouse({100, 50}, left);
    Mouse({150, 50}, left);
    // The release is over the container while the item is still being dragged: the item hears up,
    // the container the drop, and only then does the item hear the end. A drop handler can thus
    // run before the dragged object finishes its drag.
    Mouse({150, 50});
    EXPECT_THAT(Take(), ElementsAre("Item down", "Item potential", "Item begin", "Item drag", "Item drag", "Item up",
                                    "Container drop", "Item end"));
}

struct ButtonCase {
    int index;
    InputButton button;
    int pointerId;
};

TEST_F(CanvasPointerEventsTest, EachMouseButtonPressesAndClicksWithItsOwnId)
{
    MakeImage("Button", {0, 0})->sceneObject()->AddComponent<UiTest::PressAndDrag>();
    for (const ButtonCase c : {ButtonCase{0, InputButton::Left, PointerEventData::kMouseLeftId},
                               ButtonCase{1, InputButton::Right, PointerEventData::kMouseRightId},
                               ButtonCase{2, InputButton::Middle, PointerEventData::kMouseMiddleId}}) {
        SCOPED_TRACE(c.index);
        // The braces set all three flags to false, so exactly one button is held in each round.
        std::array<bool, 3> held{};
        held[static_cast<std::size_t>(c.index)] = true;
        Mouse(centre, held);
        Mouse(centre);
        // Copied before Take is called, because Take starts the record afresh and the loop below
        // still needs the button and id of each event.
        const std::vector<UiTest::Heard> heard = HeardEvents();
        EXPECT_THAT(Take(), ElementsAre("Button down", "Button potential", "Button up", "Button click"));
        for (const UiTest::Heard& h : heard) {
            EXPECT_EQ(h.button, c.button) << h.what;
            EXPECT_EQ(h.pointerId, c.pointerId) << h.what;
        }
    }
}

TEST_F(CanvasPointerEventsTest, TwoTouchesAreTwoPointers)
{
    MakeImage("A", {-30, 0})->sceneObject()->AddComponent<UiTest::PressAndDrag>();
    MakeImage("B", {30, 0})->sceneObject()->AddComponent<UiTest::PressAndDrag>();
    // Finger 3 touches A at x 70 and finger 7 touches B at x 130 in the same frame. Events come
    // out finger by finger, in the order of the list.
    Touches({Finger(3, {70, 50}, TouchPhase::Began), Finger(7, {130, 50}, TouchPhase::Began)});
    // Finger 7 is passed on as stationary while finger 3 lifts, so A's click must come without
    // ending the press on B.
    Touches({Finger(3, {70, 50}, TouchPhase::Ended), Finger(7, {130, 50}, TouchPhase::Stationary)});
    Touches({Finger(7, {130, 50}, TouchPhase::Ended)});
    std::vector<std::string> heard;
    for (const UiTest::Heard& h : HeardEvents())
        heard.push_back(h.what + " " + std::to_string(h.pointerId));
    EXPECT_THAT(heard, ElementsAre("A down 3", "A potential 3", "B down 7", "B potential 7", "A up 3", "A click 3",
                                   "B up 7", "B click 7"));
}

TEST_F(CanvasPointerEventsTest, AFingerHoversFromTouchingDownToLiftingOff)
{
    MakeImage("Tile", {0, 0})->sceneObject()->AddComponent<UiTest::EnterExitOnly>();
    Touches({Finger(1, centre, TouchPhase::Began)});
    EXPECT_THAT(Take(), ElementsAre("Tile enter"));
    // A resting finger stays inside the tile, so enter is not sent a second time.
    Touches({Finger(1, centre, TouchPhase::Stationary)});
    EXPECT_THAT(Take(), IsEmpty());
    Touches({Finger(1, centre, TouchPhase::Ended)});
    EXPECT_THAT(Take(), ElementsAre("Tile exit"));
    // The same finger id touching again is a new pointer.
    Touches({Finger(1, centre, TouchPhase::Began)});
    EXPECT_THAT(Take(), ElementsAre("Tile enter"));
}

TEST_F(CanvasPointerEventsTest, APressOnAGraphicWithoutHandlersReachesNothingBelow)
{
    MakeImage("Button", {0, 0})->sceneObject()->AddComponent<UiTest::PressAndDrag>();
    // Made after the button, so it is drawn over it, and covers x 90 to 110 only. It has no
    // handlers, yet it takes the press at the centre.
    MakeImage("Cover", {0, 0}, {20, 20});
    Mouse(centre, left);
    Mouse(centre);
    EXPECT_THAT(Take(), IsEmpty());
    Mouse({115, 50}, left); // beside the cover
    Mouse({115, 50});
    EXPECT_THAT(Take(), ElementsAre("Button down", "Button potential", "Button up", "Button click"));
}

TEST_F(CanvasPointerEventsTest, AnObjectWithOnlyAClickHandlerIsPressedAndClicked)
{
    Image* tile = MakeImage("Tile", {0, 0}, {60, 60});
    tile->sceneObject()->AddComponent<UiTest::ClickOnly>();
    MakeImage("Icon", {0, 0}, {20, 20}, tile->transform()); // a child without handlers
    // The icon is hit first but handles nothing, so the click goes to its parent, the tile.
    Mouse(centre, left);
    Mouse(centre);
    EXPECT_THAT(Take(), ElementsAre("Tile click"));
    // Released elsewhere than on the pressed object: no click.
    Mouse(centre, left);
    // The pointer leaves and the button is released in one frame.
    Mouse(nowhere);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(CanvasPointerEventsTest, APressSelectsItsObjectAndAPressOnNothingClearsTheSelection)
{
    Image* first = MakeImage("First", {-30, 0});
    first->sceneObject()->AddComponent<UiTest::SelectOnly>();
    // Without a handler of its own, so a press on it selects the parent.
    MakeImage("Mark", {0, 0}, {10, 10}, first->transform());
    MakeImage("Second", {30, 0})->sceneObject()->AddComponent<UiTest::SelectOnly>();

    Mouse({70, 50}, left); // on the mark inside the first
    Mouse({70, 50});
    EXPECT_THAT(Take(), ElementsAre("First select"));
    EXPECT_EQ(system_->currentSelectedObject(), first->sceneObject());
    // The object is already selected, so pressing it again sends neither select nor deselect.
    Mouse({70, 50}, left);
    Mouse({70, 50});
    EXPECT_THAT(Take(), IsEmpty());
    Mouse({130, 50}, left);
    Mouse({130, 50});
    EXPECT_THAT(Take(), ElementsAre("First deselect", "Second select"));
    Mouse(nowhere, left);
    Mouse(nowhere);
    EXPECT_THAT(Take(), ElementsAre("Second deselect"));
    EXPECT_EQ(system_->currentSelectedObject(), nullptr);
}

TEST_F(CanvasPointerEventsTest, TheWheelScrollsTheNearestScrollHandlerUnderThePointer)
{
    Image* list = MakeImage("List", {0, 0}, {80, 80});
    list->sceneObject()->AddComponent<UiTest::ScrollOnly>();
    MakeImage("Row", {0, 0}, {60, 20}, list->transform());
    // No button is held; the row under the pointer has no scroll handler, so its parent list hears
    // the wheel.
    Mouse(centre, {}, {0, 2});
    EXPECT_THAT(Take(), ElementsAre("List scroll"));
    Mouse(centre); // a wheel at rest
    // The wheel turns here, but the list spans x 60 to 140 and the pointer is outside it.
    Mouse(nowhere, {}, {0, 2});
    EXPECT_THAT(Take(), IsEmpty());
}

} // namespace
