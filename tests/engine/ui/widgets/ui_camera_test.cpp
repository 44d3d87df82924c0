/*
 * Drives a UI camera with simulated mouse and touch frames and compares the ordered list of
 * messages that the objects under the pointer hear. The hit tests call the static raycast
 * directly. In the others a fixture helper enqueues one input frame and steps the engine, and the
 * notification log on each button appends to one shared list that Take() returns and empties.
 * Pointer state such as hover, press, selection and drag carries over from frame to frame, so the
 * order of the calls within a test is part of its meaning. A last test checks how the camera's
 * view follows the root above it.
 */
#include "engine/core/object.h"
#include "engine/reflection/registration.h"
#include "engine/rendering/camera.h"
#include "engine/ui/widgets/ui_camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/ui_root.h"
#include "ui_camera_fixture.h"

#include <gmock/gmock.h>

namespace {

using Engine::SceneObject;
using Engine::Widgets::ControlScheme;
using Engine::Widgets::UiCamera;
using testing::ElementsAre;
using testing::IsEmpty;
using WidgetTest::NotificationLog;

// Two colliders under one point: which one the pointer addresses.
struct HitCase {
    const char* name;
    int frontDepth;   // the nearer collider's widget depth
    int backDepth;    // the farther one's
    bool frontWidget; // whether the nearer collider has a widget at all
    // When false, the nearer object moves to layer 0, which the camera's culling mask leaves out.
    bool frontOnUiLayer;
    // Name of the object the raycast must return.
    const char* expected;
};

class UiCameraHitOrder : public WidgetTest::UiCameraFixture, public testing::WithParamInterface<HitCase> {};

// The boxes are 100 wide, so Back covers x from -50 to 50 and Front, centred on 20, covers -30 to
// 70. The point x = 10 lies in both. The camera stands at z = -100, which makes the box at z = -10
// the nearer one.
TEST_P(UiCameraHitOrder, FrontmostWidgetDepthThenDistance)
{
    const HitCase& c = GetParam();
    MakeButton("Back", {0.0f, 0.0f, 10.0f}, c.backDepth);
    SceneObject* front = MakeButton("Front", {20.0f, 0.0f, -10.0f}, c.frontDepth)->sceneObject();
    // Removing the widget leaves its collider in place, so the ray still meets the box but finds
    // no widget depth for it. The removal has to be immediate because the raycast follows without
    // a frame in between.
    if (!c.frontWidget)
        Engine::Object::DestroyImmediate(front->GetComponent<Engine::Widgets::Widget>());
    if (!c.frontOnUiLayer)
        front->SetLayer(0);

    SceneObject* hit = UiCamera::Raycast(ScreenAt(10.0f, 0.0f));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), c.expected);
}

// Widget depth decides first and distance settles a tie: 1 against 5 gives Back, 3 against 3 gives
// the nearer Front. A collider without a widget loses even to a widget of depth -4, so it cannot
// simply count as depth 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiCameraHitOrder,
    testing::Values(HitCase{"HigherDepthBehindWins", 1, 5, true, true, "Back"},
                    HitCase{"HigherDepthInFrontWins", 5, 1, true, true, "Front"},
                    HitCase{"EqualDepthNearerWins", 3, 3, true, true, "Front"},
                    HitCase{"ColliderWithoutWidgetIsBehindWidgets", 9, -4, false, true, "Back"},
                    HitCase{"OtherLayerIsNotHit", 9, 0, true, false, "Back"}),
    [](const testing::TestParamInfo<HitCase>& param) { return param.param.name; });

using UiCameraTest = WidgetTest::UiCameraFixture;

// The child has a collider but no widget, so it is ranked by its parent's depth 7 and beats Near
// with depth 2, although Near is closer to the camera.
TEST_F(UiCameraTest, AColliderTakesTheDepthOfTheWidgetAboveIt)
{
    MakeButton("Near", {0.0f, 0.0f, -10.0f}, 2);
    Engine::Widgets::Widget* parent = MakeWidget("Parent", nullptr, 10, 10, {300.0f, 0.0f, 0.0f});
    parent->SetDepth(7);
    SceneObject* child = SceneObject::Create("Child");
    child->SetParent(parent->sceneObject(), false);
    // This sets the world position, and does so after parenting. The child therefore lies under
    // the pointer while its parent stays away at x = 300.
    child->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    child->AddComponent<Engine::BoxCollider>()->size = {100.0f, 50.0f, 1.0f};
    child->SetLayer(kUiLayer);

    SceneObject* hit = UiCamera::Raycast(ScreenAt(0.0f, 0.0f));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Child");
}

// Camera depth outranks widget depth. Over has widget depth 0 but is seen by the camera of depth
// 5, so it wins against Behind, whose widget depth of 50 counts just within the camera of depth 0.
TEST_F(UiCameraTest, TheFrontCameraIsSearchedFirst)
{
    const int otherLayer = 6;
    MakeUiCamera("Front Camera", 1 << otherLayer, 5.0f);
    MakeButton("Behind", {0.0f, 0.0f, 0.0f}, 50);
    SceneObject* over = MakeButton("Over", {0.0f, 0.0f, 0.0f}, 0)->sceneObject();
    over->SetLayer(otherLayer);

    ASSERT_NE(UiCamera::Raycast(ScreenAt(0.0f, 0.0f)), nullptr);
    EXPECT_EQ(UiCamera::Raycast(ScreenAt(0.0f, 0.0f))->name(), "Over");
    // The list is ordered by camera depth and not by creation, since this camera was made after
    // the fixture's own.
    EXPECT_EQ(UiCamera::list().front()->name(), "Front Camera");
}

TEST_F(UiCameraTest, FindCameraForLayer)
{
    EXPECT_EQ(UiCamera::FindCameraForLayer(kUiLayer), camera_);
    // Layer 37 selects the same mask bit as layer 5, because the layer number wraps at 32.
    EXPECT_EQ(UiCamera::FindCameraForLayer(kUiLayer + 32), camera_);
    EXPECT_EQ(UiCamera::FindCameraForLayer(0), nullptr);
    // A disabled camera no longer answers for its layer.
    camera_->SetEnabled(false);
    EXPECT_EQ(UiCamera::FindCameraForLayer(kUiLayer), nullptr);
}

// Follows one button through a whole click. Each Mouse() call is one frame, and each Take() holds
// just what was heard since the one before it.
TEST_F(UiCameraTest, HoverPressAndClick)
{
    MakeButton("A", {0.0f, 0.0f, 0.0f});
    Mouse(0.0f, 0.0f);
    EXPECT_THAT(Take(), ElementsAre("A OnHover true"));
    EXPECT_EQ(UiCamera::hoveredObject()->name(), "A");
    // Moving within the same widget repeats no hover message.
    Mouse(1.0f, 0.0f);
    EXPECT_THAT(Take(), IsEmpty());

    // A press also selects, and the press message comes first.
    Mouse(1.0f, 0.0f, true);
    EXPECT_THAT(Take(), ElementsAre("A OnPress true", "A OnSelect true"));
    EXPECT_EQ(UiCamera::pressedObject()->name(), "A");
    // Released over the object that was pressed, so a click follows the end of the press.
    Mouse(2.0f, 0.0f, false);
    EXPECT_THAT(Take(), ElementsAre("A OnPress false", "A OnClick"));
    EXPECT_EQ(UiCamera::pressedObject(), nullptr);
    EXPECT_EQ(UiCamera::lastEventPosition(), ScreenAt(2.0f, 0.0f));
    EXPECT_EQ(UiCamera::currentScheme(), ControlScheme::Mouse);

    // A reaches from x = -50 to 50, so 150 is off it. The hover ends, but the selection stays on
    // A.
    Mouse(150.0f, 0.0f);
    EXPECT_THAT(Take(), ElementsAre("A OnHover false"));
    EXPECT_EQ(UiCamera::hoveredObject(), nullptr);
    EXPECT_EQ(UiCamera::selectedObject()->name(), "A");
}

// While the button is held, the hover messages wait. The release over B first ends A's press
// without a click, and then the hover moves from A to B in the same frame.
TEST_F(UiCameraTest, AReleaseElsewhereIsNoClickAndTheHoverFollowsAfterIt)
{
    camera_->dragThreshold = 1000.0f; // no drag: the press only moves
    MakeButton("A", {0.0f, 0.0f, 0.0f});
    MakeButton("B", {0.0f, 100.0f, 0.0f});
    Mouse(0.0f, 0.0f);
    Mouse(0.0f, 0.0f, true);
    Take();
    // The pointer is over B now, yet neither button hears about it while the press on A lasts.
    Mouse(0.0f, 100.0f, true);
    EXPECT_THAT(Take(), IsEmpty());
    Mouse(0.0f, 100.0f, false);
    EXPECT_THAT(Take(), ElementsAre("A OnPress false", "A OnHover false", "B OnHover true"));
}

// The threshold is measured from the point of the press, while OnDrag reports the movement since
// the previous frame. With a threshold of 5, x = 3 starts nothing and x = 6 starts the drag, with
// a first step of 6 - 3 = 3.
TEST_F(UiCameraTest, DragPastTheThresholdOverAnotherWidget)
{
    camera_->dragThreshold = 5.0f;
    MakeButton("A", {0.0f, 0.0f, 0.0f});
    MakeButton("B", {0.0f, 100.0f, 0.0f});
    Mouse(0.0f, 0.0f, true);
    EXPECT_THAT(Take(), ElementsAre("A OnHover true", "A OnPress true", "A OnSelect true"));

    Mouse(3.0f, 0.0f, true); // within the threshold
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(UiCamera::isDragging());
    Mouse(6.0f, 0.0f, true);
    EXPECT_THAT(Take(), ElementsAre("A OnDragStart", "A OnDragOver A", "A OnDrag 3,0"));
    EXPECT_TRUE(UiCamera::isDragging());

    // The dragged object keeps receiving OnDrag, while the object under the pointer is the one
    // that hears OnDragOver and OnDragOut, with A as the argument.
    Mouse(6.0f, 100.0f, true);
    EXPECT_THAT(Take(), ElementsAre("A OnDragOut A", "B OnDragOver A", "A OnDrag 0,100"));
    EXPECT_EQ(UiCamera::hoveredObject()->name(), "B"); // the hover notification stays on A

    Mouse(6.0f, 100.0f, true); // no movement, no drag step
    EXPECT_THAT(Take(), IsEmpty());

    // The release happens over A again, but a press that became a drag gives no click. No hover
    // message follows either, since the hover notification had stayed on A all along.
    Mouse(6.0f, 0.0f, false);
    EXPECT_THAT(Take(), ElementsAre("B OnDragOut A", "A OnDragEnd", "A OnPress false"));
    EXPECT_FALSE(UiCamera::isDragging());
}

// The receiver has no collider and is not on the UI layer. It gets the full set of messages, hover
// to click, whenever the ray meets nothing.
TEST_F(UiCameraTest, NothingHitGoesToTheFallThroughReceiver)
{
    MakeButton("A", {0.0f, 0.0f, 0.0f});
    SceneObject* world = SceneObject::Create("World");
    world->AddComponent<NotificationLog>();
    UiCamera::SetFallThrough(world);
    EXPECT_EQ(UiCamera::fallThrough(), world);

    Mouse(150.0f, 0.0f);
    Mouse(150.0f, 0.0f, true);
    Mouse(150.0f, 0.0f, false);
    EXPECT_THAT(Take(), ElementsAre("World OnHover true", "World OnPress true", "World OnSelect true",
                                    "World OnPress false", "World OnClick"));
    EXPECT_EQ(UiCamera::hoveredObject(), world);

    // A drag from a widget out over nothing is over the receiver.
    Mouse(0.0f, 0.0f);
    // A is hovered and pressed first, and the messages of both steps are discarded so that the
    // next list starts with the drag.
    Mouse(0.0f, 0.0f, true);
    Take();
    Mouse(150.0f, 0.0f, true);
    EXPECT_THAT(Take(), ElementsAre("A OnDragStart", "World OnDragOver A", "A OnDrag 150,0"));
    // The hover catches up after the drag and the press have ended, which is why its two messages
    // come last.
    Mouse(150.0f, 0.0f, false);
    EXPECT_THAT(Take(), ElementsAre("World OnDragOut A", "A OnDragEnd", "A OnPress false", "A OnHover false",
                                    "World OnHover true"));
}

// The hover is updated before the scroll is sent, so an object entered in the same frame hears
// both, in that order.
TEST_F(UiCameraTest, ScrollGoesToWhatIsUnderTheMouse)
{
    MakeButton("A", {0.0f, 0.0f, 0.0f});
    Mouse(0.0f, 0.0f, false, 1.5f);
    EXPECT_THAT(Take(), ElementsAre("A OnHover true", "A OnScroll 1.5"));
    Mouse(150.0f, 0.0f, false, -1.0f); // over nothing, no receiver: heard by no one
    EXPECT_THAT(Take(), ElementsAre("A OnHover false"));
}

// A finger has no position once it is lifted, so the hover begins and ends with the touch, unlike
// that of a mouse, which outlasts the click.
TEST_F(UiCameraTest, ATouchHoversWhileItIsDown)
{
    MakeButton("A", {0.0f, 0.0f, 0.0f});
    Finger(0.0f, 0.0f, Engine::TouchPhase::Began);
    EXPECT_THAT(Take(), ElementsAre("A OnHover true", "A OnPress true", "A OnSelect true"));
    EXPECT_EQ(UiCamera::currentScheme(), ControlScheme::Touch);
    Finger(1.0f, 0.0f, Engine::TouchPhase::Moved);
    Finger(1.0f, 0.0f, Engine::TouchPhase::Ended);
    EXPECT_THAT(Take(), ElementsAre("A OnPress false", "A OnClick", "A OnHover false"));
    EXPECT_EQ(UiCamera::hoveredObject(), nullptr);
    // The mouse, still where it was during the touch, does not take the hover up again.
    for (int frame = 0; frame < 2; ++frame) {
        // An empty frame has the same default mouse position as the finger frames before it. The
        // mouse therefore counts as idle, and the scheme stays Touch.
        Engine::Input::Enqueue(Engine::InputFrame{});
        Step();
    }
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(UiCamera::currentScheme(), ControlScheme::Touch);

    // A canceled touch ends its press without a click.
    Finger(0.0f, 0.0f, Engine::TouchPhase::Began);
    Take();
    // Canceled sends the same messages as Ended, apart from the click.
    Finger(0.0f, 0.0f, Engine::TouchPhase::Canceled);
    EXPECT_THAT(Take(), ElementsAre("A OnPress false", "A OnHover false"));

    // Moved, the mouse is in use again.
    Mouse(1.0f, 0.0f);
    EXPECT_THAT(Take(), ElementsAre("A OnHover true"));
    EXPECT_EQ(UiCamera::currentScheme(), ControlScheme::Mouse);
}

// Each finger keeps its own press, while hover and selection are shared. The second finger takes
// both over to B, yet A still gets its release and click later on.
TEST_F(UiCameraTest, EachFingerPressesOnItsOwn)
{
    MakeButton("A", {0.0f, 0.0f, 0.0f});
    MakeButton("B", {0.0f, 100.0f, 0.0f});
    // Builds one touch from a world point.
    const auto touch = [](int finger, float x, float y, Engine::TouchPhase phase) {
        Engine::Touch t;
        t.fingerId = finger;
        t.position = ScreenAt(x, y);
        t.phase = phase;
        return t;
    };
    // Puts several touches into one frame, which Finger() cannot do as it sends a single touch
    // with finger id 0.
    const auto frame = [this](std::vector<Engine::Touch> touches) {
        Engine::InputFrame f;
        f.touches = std::move(touches);
        Engine::Input::Enqueue(f);
        Step();
    };
    frame({touch(0, 0.0f, 0.0f, Engine::TouchPhase::Began)});
    frame({touch(0, 0.0f, 0.0f, Engine::TouchPhase::Stationary), touch(1, 0.0f, 100.0f, Engine::TouchPhase::Began)});
    EXPECT_THAT(Take(), ElementsAre("A OnHover true", "A OnPress true", "A OnSelect true", "A OnHover false",
                                    "B OnHover true", "B OnPress true", "A OnSelect false", "B OnSelect true"));
    // Finger 1 clicks B and is gone. The hover returns to A because finger 0 is still down there.
    frame({touch(0, 0.0f, 0.0f, Engine::TouchPhase::Stationary), touch(1, 0.0f, 100.0f, Engine::TouchPhase::Ended)});
    EXPECT_THAT(Take(), ElementsAre("B OnPress false", "B OnClick", "B OnHover false", "A OnHover true"));
    frame({touch(0, 0.0f, 0.0f, Engine::TouchPhase::Ended)});
    EXPECT_THAT(Take(), ElementsAre("A OnPress false", "A OnClick", "A OnHover false"));
}

// A mouse frame at an unchanged position does not take the scheme back from the controller; a
// moved one does. The point x = 100 is off A, so the one hover message comes from the last move.
TEST_F(UiCameraTest, AChosenControllerSchemeStaysWhileTheMouseIsIdle)
{
    MakeButton("A", {0.0f, 0.0f, 0.0f});
    Mouse(100.0f, 0.0f);
    UiCamera::SetCurrentScheme(ControlScheme::Controller);
    Mouse(100.0f, 0.0f);
    EXPECT_EQ(UiCamera::currentScheme(), ControlScheme::Controller);
    Mouse(0.0f, 0.0f);
    EXPECT_EQ(UiCamera::currentScheme(), ControlScheme::Mouse);
    EXPECT_THAT(Take(), ElementsAre("A OnHover true"));
}

// Destroys its own object when pressed.
class DestroyOnPress : public Engine::Component {
    // Together with the registration below, this makes OnPress known to the engine's reflection by
    // its name.
    RTTR_ENABLE(Engine::Component)
public:
    // The object goes away while its own handler is still running, taking this component with it,
    // so nothing here may use a member after the call.
    void OnPress(bool isPressed)
    {
        if (isPressed)
            Engine::Object::DestroyImmediate(sceneObject());
    }
};

} // namespace

// The registration stands at global scope, so the unnamed namespace is closed before it and
// reopened after it. DestroyOnPress can still be named here because it is in the same source file.
RTTR_REGISTRATION
{
    Engine::Reflection::Class<DestroyOnPress>("WidgetTest.DestroyOnPress").Method("OnPress", &DestroyOnPress::OnPress);
}

namespace {

// The log was added before DestroyOnPress and still records the press. The selection that would
// normally follow is missing, and so are the drag, release and click of the later frames, because
// the pressed object no longer exists.
TEST_F(UiCameraTest, AReceiverDestroyedByItsPressHearsNothingMore)
{
    SceneObject* a = MakeButton("A", {0.0f, 0.0f, 0.0f})->sceneObject();
    a->AddComponent<DestroyOnPress>();
    Mouse(0.0f, 0.0f, true);
    EXPECT_THAT(Take(), ElementsAre("A OnHover true", "A OnPress true"));
    Mouse(20.0f, 0.0f, true);
    Mouse(20.0f, 0.0f, false);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(UiCamera::selectedObject(), nullptr);
    EXPECT_FALSE(UiCamera::isDragging());
}

} // namespace

namespace {

// The unit convention: below a root, the camera shows the root's active height.
TEST_F(UiCameraTest, BelowARootTheCameraShowsTheActiveHeightAsTheScreenChanges)
{
    Engine::SceneObject* rootObject = Engine::SceneObject::Create("UI Root");
    auto* root = rootObject->AddComponent<Engine::Widgets::UiRoot>();
    // The screen height of 300 is below this minimum, so the active height becomes 320 and the
    // camera's half height 160. At 1080, which is between the two limits, the half height is 540.
    root->minimumHeight = 320;
    root->maximumHeight = 1536;
    Engine::Widgets::UiCamera* fitted = MakeUiCamera("Fitted", 1 << kUiLayer);
    fitted->transform()->SetParent(rootObject->transform());
    // The fixture's own camera has no root above it and serves as the comparison: its size must
    // stay at 150.
    Engine::Camera* lone = camera_->camera();

    // The size is fitted during a frame, so a step is needed here and again after the resolution
    // changes.
    Step();
    EXPECT_FLOAT_EQ(fitted->camera()->orthographicSize, 160.0f); // screen 400 × 300 → within the minimum 320
    Engine::Screen::SetResolution(1920, 1080);
    Step();
    EXPECT_FLOAT_EQ(fitted->camera()->orthographicSize, 540.0f);
    EXPECT_FLOAT_EQ(lone->orthographicSize, 150.0f); // no root above it: as authored
}

} // namespace
