/*
 * Drives mouse hooks from queued input and checks which object hears which hook, in what order and
 * in which frame phase. Frame aims the mouse by projecting a target's position through the camera,
 * queues the input, steps once and returns what the PointerListener components wrote to the shared
 * journal. Hover and press state carry over from frame to frame, so calls to Frame within a test
 * form a sequence and cannot be reordered.
 */
#include "engine/physics/pointer_events.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using Journal_t = std::vector<std::string>;

namespace PointerEventsTests {

// Writes the pointer hooks it receives as "<object>.<hook>", with the phase they came in.
class PointerListener : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseOver() override { Note("Over"); }
    void OnMouseExit() override { Note("Exit"); }
    void OnMouseDown() override { Note("Down"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }

private:
    void Note(const std::string& hook)
    {
        // A hook delivered in another phase gets a suffix, so the plain names expected by the
        // tests check the timing too.
        const bool inPointerPhase = Runtime::Current().currentPhase() == FramePhase::Pointer;
        TestSupport::Journal().push_back(name() + "." + hook + (inPointerPhase ? "" : " (outside the pointer phase)"));
    }
};

class PointerEventsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // The journal is shared, so entries from an earlier test would otherwise still be in it.
        TestSupport::Journal().clear();
        Screen::SetResolution(800, 600);
        SceneObject* eye = SceneObject::Create("Camera");
        // The pointer is resolved through the camera with this tag; the test that disables the
        // camera relies on that.
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        Target("Box", {0, 0, 0});
        Target("Ball", {3, 0, 0});
    }

    void Target(const std::string& name, Vector3 position)
    {
        // The collider is what the pointer can hit, and the listener on the same object is what
        // hears about it.
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>();
        object->AddComponent<PointerListener>();
    }

    // One frame with the mouse over the named target (or far from both) and the left button as given.
    Journal_t Frame(const std::string& over, bool held)
    {
        InputFrame input;
        // Projected afresh on each call rather than given in fixed pixels, so the aim holds for
        // any camera setup.
        if (over == "Box")
            input.mousePosition = camera->WorldToScreenPoint({0, 0, 0});
        else if (over == "Ball")
            input.mousePosition = camera->WorldToScreenPoint({3, 0, 0});
        else
            input.mousePosition = {5, 5, 0};
        input.mouseButtons[0] = held;
        Input::Enqueue(input);
        // Cleared after queuing and before stepping, so the result holds this frame's hooks alone;
        // it is returned by value and survives the next clear.
        TestSupport::Journal().clear();
        Step();
        return TestSupport::Journal();
    }

    Camera* camera = nullptr;
};

TEST_F(PointerEventsTest, HoverPressDragAndReleaseThroughTheInputQueue)
{
    struct Case {
        const char* over;
        bool held;
        Journal_t expected;
    };
    // Each row starts from the state the previous one left. The fourth row is a press because the
    // button was up in the third; the tenth is none because it was already held.
    const Case frames[] = {
        {"", false, {}},
        {"Box", false, {"Box.Enter", "Box.Over"}},
        {"Box", false, {"Box.Over"}},
        {"Box", true, {"Box.Down", "Box.Over"}},
        // Drag and release go to the object pressed, wherever the pointer is.
        {"Ball", true, {"Box.Drag", "Box.Exit", "Ball.Enter", "Ball.Over"}},
        {"", true, {"Box.Drag", "Ball.Exit"}},
        {"", false, {"Box.Up"}},
        {"", false, {}},
        // A press over nothing presses nothing.
        {"", true, {}},
        {"Box", true, {"Box.Enter", "Box.Over"}},
        {"Box", false, {"Box.Over"}},
    };
    int frame = 0;
    for (const Case& c : frames)
        EXPECT_EQ(Frame(c.over, c.held), c.expected) << "frame " << frame++;
}

TEST_F(PointerEventsTest, WithoutAMainCameraNothingIsUnderThePointer)
{
    EXPECT_EQ(Frame("Box", false), (Journal_t{"Box.Enter", "Box.Over"}));
    camera->SetEnabled(false);
    // Losing the camera counts as the pointer leaving: one exit, then silence in the next frame,
    // although the mouse has not moved.
    EXPECT_EQ(Frame("Box", false), (Journal_t{"Box.Exit"}));
    EXPECT_EQ(Frame("Box", false), Journal_t{});
}

TEST_F(PointerEventsTest, AnObjectBeingDestroyedHearsNothingMoreAndIsForgotten)
{
    // Makes the box both hovered and pressed, so a drag, an exit and a release would still be owed
    // to it.
    Frame("Box", true);
    Object::Destroy(Runtime::Current().FindSceneObject("Box"));
    EXPECT_EQ(Frame("Ball", true), (Journal_t{"Ball.Enter", "Ball.Over"}));
    // The release goes to nobody: the box is forgotten, and the ball was never pressed.
    EXPECT_EQ(Frame("Ball", false), (Journal_t{"Ball.Over"}));
}

} // namespace PointerEventsTests
