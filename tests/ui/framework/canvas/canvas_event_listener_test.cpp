/*
 * Checks how a canvas listener turns pointer and selection events into callbacks, and when it
 * counts as interactable. Some tests move a simulated mouse through the event system, others call
 * the listener's handlers directly to isolate one rule. A log subscribed to the callbacks records
 * them as text, so that both their set and their order can be compared. The later part builds
 * small hierarchies with canvas groups and asks the listener for the combined answer.
 */
#include "ui/framework/canvas/canvas_event_listener.h"

#include "engine/ui/pointer_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/extensions/scene_object_extension.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using Qor::UI::Canvas::CanvasEventListener;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr std::array<bool, 3> kLeft{true, false, false};

// Notes every callback of a listener as "<callback> <object>[ <state>]".
class CallbackLog {
public:
    // The lambdas capture this log by address, so it must stay where it is for as long as the
    // listener may still call them.
    explicit CallbackLog(CanvasEventListener& listener)
    {
        listener.onSelect.Add([this](SceneObject* o, bool s) { Note("select", o, s); });
        listener.onPointerPress.Add([this](SceneObject* o, bool s) { Note("press", o, s); });
        listener.onPointerClick.Add([this](SceneObject* o) { Note("click", o); });
        listener.onPointerDown.Add([this](SceneObject* o) { Note("down", o); });
        listener.onPointerUp.Add([this](SceneObject* o) { Note("up", o); });
        listener.onPointerEnter.Add([this](SceneObject* o) { Note("enter", o); });
        listener.onPointerExit.Add([this](SceneObject* o) { Note("exit", o); });
    }

    // Hands over the entries and leaves the log empty, so that an expectation sees only what came
    // after the previous Take.
    std::vector<std::string> Take() { return std::exchange(heard_, {}); }

private:
    void Note(const std::string& what, SceneObject* object) { heard_.push_back(what + " " + object->name()); }
    void Note(const std::string& what, SceneObject* object, bool state)
    {
        heard_.push_back(what + " " + object->name() + (state ? " true" : " false"));
    }

    std::vector<std::string> heard_;
};

// An event for calling the handlers directly; apart from the button it keeps its defaults.
PointerEventData Pointer(InputButton button = InputButton::Left)
{
    PointerEventData data;
    data.button = button;
    return data;
}

class CanvasEventListenerTest : public UiTest::PointerFixture {
protected:
    void SetUp() override
    {
        PointerFixture::SetUp();
        button_ = MakeImage("Button", {0, 0});
        // The image has no listener yet, so Get has to add one here; later calls must return the
        // same one.
        listener_ = CanvasEventListener::Get(button_->sceneObject());
    }

    Image* button_ = nullptr;
    CanvasEventListener* listener_ = nullptr;
};

TEST_F(CanvasEventListenerTest, ThePointerThroughTheEventSystemReachesTheCallbacksWithTheOwnObject)
{
    CallbackLog log(*listener_);
    // Moving in gives the enter; the press gives select, down and press true; the release at the
    // same spot gives up, press false and click.
    Mouse({100, 50});
    Mouse({100, 50}, kLeft);
    Mouse({100, 50});
    EXPECT_THAT(log.Take(), ElementsAre("enter Button", "select Button true", "down Button", "press Button true",
                                        "up Button", "press Button false", "click Button"));
    // The release left the button selected, so deselecting is a separate step with its own
    // callback.
    EventSystem::current()->SetSelectedObject(nullptr);
    EXPECT_THAT(log.Take(), ElementsAre("select Button false"));
    Mouse({5, 5});
    EXPECT_THAT(log.Take(), ElementsAre("exit Button"));
}

TEST_F(CanvasEventListenerTest, WhileNotInteractableTheFlagsFollowThePointerButNoCallbackRuns)
{
    CallbackLog log(*listener_);
    listener_->SetInteractable(false);
    // The handlers are called directly, so the silence comes from the listener itself and not from
    // an event system that delivers nothing.
    PointerEventData data = Pointer();
    listener_->OnPointerEnter(data);
    listener_->OnPointerDown(data);
    listener_->OnSelect(&data);
    EXPECT_TRUE(listener_->IsPointerInside());
    EXPECT_TRUE(listener_->IsPointerDown());
    EXPECT_TRUE(listener_->HasSelection());
    EXPECT_THAT(log.Take(), IsEmpty());

    listener_->SetInteractable(true);
    EXPECT_THAT(log.Take(), IsEmpty()) << "switching back replays nothing";
    // The down flag was set while the switch was off, yet its release is reported now: a
    // subscriber can hear up without an earlier down.
    listener_->OnPointerUp(data);
    EXPECT_FALSE(listener_->IsPointerDown());
    EXPECT_THAT(log.Take(), ElementsAre("up Button", "press Button false"));
}

TEST_F(CanvasEventListenerTest, OnlyTheClickHearsButtonsOtherThanThePrimaryOne)
{
    CallbackLog log(*listener_);
    // Down and up leave neither a flag nor an entry for these two buttons; the two clicks in the
    // log are one per button.
    for (const InputButton button : {InputButton::Right, InputButton::Middle}) {
        PointerEventData data = Pointer(button);
        listener_->OnPointerDown(data);
        EXPECT_FALSE(listener_->IsPointerDown());
        listener_->OnPointerUp(data);
        listener_->OnPointerClick(data);
    }
    EXPECT_THAT(log.Take(), ElementsAre("click Button", "click Button"));
}

TEST_F(CanvasEventListenerTest, IsPressedOnlyWhileThePointerIsHeldDownInsideTheElement)
{
    Mouse({100, 50});
    Mouse({100, 50}, kLeft);
    EXPECT_TRUE(listener_->IsPressed());
    // The button stays held while the pointer leaves and comes back, so the pressed state follows
    // the position without a new press.
    Mouse({5, 5}, kLeft);
    EXPECT_TRUE(listener_->IsPointerDown());
    EXPECT_FALSE(listener_->IsPressed()) << "held down, but outside";
    Mouse({100, 50}, kLeft);
    EXPECT_TRUE(listener_->IsPressed());
    listener_->SetEnabled(false);
    EXPECT_FALSE(listener_->IsPressed());
    EXPECT_FALSE(listener_->IsPointerDown()) << "disabling clears the state";
}

TEST_F(CanvasEventListenerTest, GetReturnsTheListenerTheObjectHas)
{
    EXPECT_EQ(CanvasEventListener::Get(button_->sceneObject()), listener_);
    // A single component after two calls to Get, the first of them in SetUp, shows that no second
    // listener was added.
    EXPECT_THAT(button_->sceneObject()->GetComponents<CanvasEventListener>(), ElementsAre(listener_));
    EXPECT_EQ(CanvasEventListener::Get(nullptr), nullptr);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "CanvasEventListener.Get"));
}

TEST_F(CanvasEventListenerTest, AReturnToThePoolDropsTheCallbacksAndSwitchesItOn)
{
    CallbackLog log(*listener_);
    PointerEventData data = Pointer();
    listener_->OnPointerEnter(data);
    listener_->OnPointerDown(data);
    listener_->SetInteractable(false);
    button_->sceneObject()->BroadcastMessage("OnReturnedToPool");
    EXPECT_TRUE(listener_->Interactable());
    EXPECT_FALSE(listener_->IsPointerInside());
    EXPECT_FALSE(listener_->IsPointerDown());
    // Throws away anything the return itself reported, so that the last check covers the click
    // alone.
    log.Take();
    // The listener is interactable again by now, so silence here means that the subscriptions are
    // gone.
    listener_->OnPointerClick(data);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(CanvasEventListenerTest, TheSceneObjectHelperSwitchesEveryListenerBelowInactiveOnesToo)
{
    SceneObject* panel = canvas_->sceneObject();
    Image* hidden = MakeImage("Hidden", {30, 0});
    auto* hiddenListener = CanvasEventListener::Get(hidden->sceneObject());
    // Switched off before the helper runs, so a search that passes over inactive objects would
    // miss this listener.
    hidden->sceneObject()->SetActive(false);
    Qor::Extensions::SceneObjectExtension::SetInteractable(panel, false);
    EXPECT_FALSE(listener_->Interactable());
    EXPECT_FALSE(hiddenListener->Interactable());
    Qor::Extensions::SceneObjectExtension::SetInteractable(panel, true);
    EXPECT_TRUE(listener_->Interactable());
    EXPECT_TRUE(hiddenListener->Interactable());
}

// Root > Middle > Leaf (the listener); each may carry one canvas group.
struct GroupCase {
    // Becomes the suffix of the test's name, so it must be unique and consist of letters, digits
    // or underscores.
    const char* name;
    // The braces in the cases fill these in order: G{true, false} is a present group that says no,
    // and {} means no group at all.
    struct Group {
        bool present = false;
        bool interactable = true;
        bool ignoreParents = false;
        bool enabled = true;
    } root, middle, leaf;
    bool interactable;
};

class CanvasGroupWalkTest : public UiTest::UiFixture, public ::testing::WithParamInterface<GroupCase> {};

// The walk goes from the leaf upwards. In NoAboveAStop the root says no, but the middle group says
// yes and ignores its parents, so the root is not asked and the result is true.
// TheStopItselfSaysNo shows that the stopping group still counts.
TEST_P(CanvasGroupWalkTest, GroupsUpToTheFirstThatIgnoresItsParentsDecide)
{
    const GroupCase& c = GetParam();
    RectTransform* root = MakeRect("Root", nullptr);
    RectTransform* middle = MakeRect("Middle", root);
    RectTransform* leaf = MakeRect("Leaf", middle);
    auto* listener = CanvasEventListener::Get(leaf->sceneObject());
    // The groups come after the listener, so an answer remembered from its creation would fail the
    // cases that expect a no.
    for (const auto& [rect, group] : {std::pair{root, c.root}, std::pair{middle, c.middle}, std::pair{leaf, c.leaf}}) {
        if (!group.present)
            continue;
        auto* added = rect->sceneObject()->AddComponent<CanvasGroup>();
        added->SetInteractable(group.interactable);
        added->SetIgnoreParentGroups(group.ignoreParents);
        added->SetEnabled(group.enabled);
    }
    EXPECT_EQ(listener->IsInteractable(), c.interactable);
    listener->SetInteractable(false);
    EXPECT_FALSE(listener->IsInteractable()) << "its own switch counts as well";
}

using G = GroupCase::Group;
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasGroupWalkTest,
    ::testing::Values(GroupCase{"NoGroups", {}, {}, {}, true},
                      GroupCase{"OwnGroupSaysNo", {}, {}, G{true, false}, false},
                      GroupCase{"TopGroupSaysNo", G{true, false}, {}, {}, false},
                      GroupCase{"NoAboveAStop", G{true, false}, G{true, true, true}, {}, true},
                      GroupCase{"TheStopItselfSaysNo", {}, G{true, false, true}, {}, false},
                      GroupCase{"OwnStopShieldsFromMiddle", {}, G{true, false}, G{true, true, true}, true},
                      GroupCase{"DisabledGroupIsAbsent", G{true, false, false, false}, {}, {}, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CanvasEventListenerTest, AGroupBeingDestroyedNoLongerCounts)
{
    auto* group = canvas_->sceneObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(listener_->IsInteractable());
    Object::Destroy(group);
    Step();
    // With the group gone its no is gone too, which leaves the listener's own switch, still on.
    EXPECT_TRUE(listener_->IsInteractable());
}

} // namespace
