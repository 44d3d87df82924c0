/*
 * Checks the listener component that passes the toolkit's messages on to delegates, so that code
 * can react to a widget without being a component on it. Each handler is stored with an owner and
 * a key: the owner's destruction drops it, and the pair identifies it for removal. The tests
 * either send real mouse frames through the UI camera or call the listener's message methods
 * directly, and compare what the handlers appended to one shared list.
 */
#include "engine/core/object.h"
#include "engine/reflection/registration.h"
#include "engine/core/scene_object.h"
#include "engine/ui/widgets/widget_event_listener.h"
#include "ui_camera_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Widgets::WidgetEventListener;
using testing::ElementsAre;

// A component that hangs its handlers on a listener.
class Owner : public Engine::Component {
    // Owner has no behaviour, it just gives handlers a lifetime that a test can end.
    RTTR_ENABLE(Engine::Component)
};

class WidgetEventListenerTest : public WidgetTest::UiCameraFixture {
protected:
    Owner* MakeOwner(const std::string& name) { return SceneObject::Create(name)->AddComponent<Owner>(); }
    // Filled by the handlers, which capture the fixture to reach it, so it shows both who was
    // called and in what order.
    std::vector<std::string> heard_;
};

// Get returns the listener already on the object or adds one, so repeated calls are harmless. For
// a null object it returns null.
TEST_F(WidgetEventListenerTest, GetAddsOnceAndRefusesNoObject)
{
    SceneObject* object = SceneObject::Create("Button");
    WidgetEventListener* listener = WidgetEventListener::Get(object);
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(WidgetEventListener::Get(object), listener);
    EXPECT_EQ(object->GetComponents<WidgetEventListener>().size(), 1u);
    EXPECT_EQ(WidgetEventListener::Get(nullptr), nullptr);
}

// The first frame hovers and presses, the second releases, clicks and scrolls. The press also
// selects A, but no handler is attached for that, so nothing is recorded.
TEST_F(WidgetEventListenerTest, TheToolkitsNotificationsReachTheDelegates)
{
    SceneObject* a = MakeButton("A", {0.0f, 0.0f, 0.0f})->sceneObject();
    WidgetEventListener* listener = WidgetEventListener::Get(a);
    Owner* owner = MakeOwner("Owner");
    WidgetEventListener::Add(listener->onHover, owner, "Hover",
                             [this](SceneObject* o, bool over) { heard_.push_back(o->name() + (over ? " over" : " out")); });
    WidgetEventListener::Add(listener->onPress, owner, "Press",
                             [this](SceneObject*, bool down) { heard_.push_back(down ? "down" : "up"); });
    WidgetEventListener::Add(listener->onClick, owner, "Click", [this](SceneObject*) { heard_.push_back("click"); });
    // The cast to int keeps the text at "scroll 2", as to_string would write the float with six
    // decimals.
    WidgetEventListener::Add(listener->onScroll, owner, "Scroll",
                             [this](SceneObject*, float delta) { heard_.push_back("scroll " + std::to_string(int(delta))); });

    Mouse(0.0f, 0.0f, true);
    Mouse(0.0f, 0.0f, false, 2.0f);
    EXPECT_THAT(heard_, ElementsAre("A over", "down", "up", "click", "scroll 2"));
}

// Both handlers use the same key, and the different owners keep them apart.
TEST_F(WidgetEventListenerTest, HandlersAreDroppedOnceTheirOwnerIsDestroyed)
{
    SceneObject* object = SceneObject::Create("Button");
    WidgetEventListener* listener = WidgetEventListener::Get(object);
    Owner* gone = MakeOwner("Gone");
    Owner* stays = MakeOwner("Stays");
    WidgetEventListener::Add(listener->onClick, gone, "OnClick", [this](SceneObject*) { heard_.push_back("gone"); });
    WidgetEventListener::Add(listener->onClick, stays, "OnClick", [this](SceneObject*) { heard_.push_back("stays"); });

    // Owner is destroyed along with its object, without a call to Remove.
    Engine::Object::DestroyImmediate(gone->sceneObject());
    listener->OnClick();
    EXPECT_THAT(heard_, ElementsAre("stays"));
    // The dead handler is gone from the delegate after the call, not merely skipped.
    EXPECT_EQ(listener->onClick.Count(), 1u);
}

TEST_F(WidgetEventListenerTest, RemoveByKeySetAndClear)
{
    SceneObject* object = SceneObject::Create("Button");
    WidgetEventListener* listener = WidgetEventListener::Get(object);
    Owner* first = MakeOwner("First");
    Owner* second = MakeOwner("Second");
    WidgetEventListener::Add(listener->onSelect, first, "Select", [this](SceneObject*, bool) { heard_.push_back("first"); });
    WidgetEventListener::Add(listener->onSelect, second, "Select", [this](SceneObject*, bool) { heard_.push_back("second"); });

    // Owner and key must both match: the right owner with another key removes nothing and returns
    // false.
    EXPECT_FALSE(WidgetEventListener::Remove(listener->onSelect, first, "Other"));
    EXPECT_TRUE(WidgetEventListener::Remove(listener->onSelect, first, "Select"));
    listener->OnSelect(true);
    EXPECT_THAT(heard_, ElementsAre("second"));

    heard_.clear();
    // Set replaces whatever the delegate held, including the handler that belongs to the other
    // owner.
    WidgetEventListener::Set(listener->onSelect, first, "Select", [this](SceneObject*, bool) { heard_.push_back("only"); });
    listener->OnSelect(false);
    EXPECT_THAT(heard_, ElementsAre("only"));

    WidgetEventListener::Add(listener->onDragEnd, first, "DragEnd", [this](SceneObject*) { heard_.push_back("end"); });
    // Clear empties the delegates of different messages at once, here the select and the drag end
    // handlers.
    listener->Clear();
    EXPECT_TRUE(listener->onSelect.Empty());
    EXPECT_TRUE(listener->onDragEnd.Empty());
}

} // namespace

// Registered without methods, because the handlers are lambdas and nothing is called on Owner by
// name.
RTTR_REGISTRATION { Engine::Reflection::Class<Owner>("WidgetTest.ListenerOwner"); }
