/*
 * Checks that components hear of canvas-group and parent changes, so that answers they have stored
 * stay right. A listener walks the groups above it when it wakes and again at each group notice,
 * and keeps the alpha and interactability it finds. The tests change the hierarchy and compare the
 * stored values with expected ones and with a fresh walk. The listener is added after the groups
 * are set up, because its first answer is taken in Awake.
 */
#include "ui_fixture.h"

#include "engine/ui/canvas_group.h"

#include <cctype>
#include <functional>
#include <string>
#include <tuple>

using namespace Engine;

namespace {

// Keeps the answers a canvas-group walk gives, taken again at each notice.
class GroupListener : public Component {
    RTTR_ENABLE(Component)
public:
    int groupNotices = 0;
    int parentNotices = 0;
    // Starts at a value no product of the alphas used here can give, so a missing first answer
    // shows.
    float alpha = -1.0f;
    bool interactable = false;

    void Awake() override { Answer(); }
    void OnCanvasGroupChanged() override
    {
        ++groupNotices;
        Answer();
    }
    // Counts without answering again, so after a move the stored answer is right only if a group
    // notice came as well.
    void OnTransformParentChanged() override { ++parentNotices; }

    // Interactable unless a live, enabled group up to the first that ignores its parents
    // says otherwise.
    static bool Interactable(const SceneObject& object)
    {
        for (const SceneObject* o = &object; o; o = o->parent())
            for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
                // A group waiting to be destroyed is still found on its object, so it is skipped
                // here just as a disabled one is.
                if (!group->enabled() || group->IsDestroyRequested())
                    continue;
                // This is asked before ignoreParentGroups(): a group that blocks and also ignores
                // its parents still answers false.
                if (!group->interactable())
                    return false;
                if (group->ignoreParentGroups())
                    return true;
            }
        return true;
    }

private:
    void Answer()
    {
        alpha = CanvasGroup::InheritedAlpha(*sceneObject());
        interactable = Interactable(*sceneObject());
    }
};

// Root > Middle (group: alpha 0.5) > Leaf (the listener); Other (group: alpha 0.25, not
// interactable) beside them.
class CanvasHooksTest : public UiTest::UiFixture {
public:
    // Public so that the functions in kGroupChanges, which are not members, can run a frame.
    void StepFrame() { Step(); }

protected:
    void SetUp() override
    {
        root_ = MakeRect("Root", nullptr);
        middle_ = MakeRect("Middle", root_);
        leaf_ = MakeRect("Leaf", middle_);
        other_ = MakeRect("Other", nullptr);
        middleGroup_ = middle_->sceneObject()->AddComponent<CanvasGroup>();
        middleGroup_->SetAlpha(0.5f);
        auto* otherGroup = other_->sceneObject()->AddComponent<CanvasGroup>();
        otherGroup->SetAlpha(0.25f);
        otherGroup->SetInteractable(false);
        listener_ = leaf_->sceneObject()->AddComponent<GroupListener>();
    }

    RectTransform* root_ = nullptr;
    RectTransform* middle_ = nullptr;
    RectTransform* leaf_ = nullptr;
    RectTransform* other_ = nullptr;
    // Dangles once a destroying change has run, so the test body must not use it after act().
    CanvasGroup* middleGroup_ = nullptr;
    GroupListener* listener_ = nullptr;
};

// One change to the hierarchy, with the alpha and interactability the listener must hold
// afterwards.
struct GroupChange {
    const char* name;
    std::function<void(CanvasHooksTest&, CanvasGroup& middleGroup, RectTransform& leaf, RectTransform& other)> act;
    float alpha;
    bool interactable;
};

// The flag beside the change says whether the listener is disabled before the change is made.
class CanvasGroupChangeTest : public CanvasHooksTest,
                              public ::testing::WithParamInterface<std::tuple<GroupChange, bool>> {};

TEST_P(CanvasGroupChangeTest, AListenerBelowNeverKeepsAStaleAnswer)
{
    const auto& [change, listenerDisabled] = GetParam();
    EXPECT_EQ(listener_->alpha, 0.5f);
    if (listenerDisabled)
        listener_->SetEnabled(false);
    // Read after the listener may have been disabled, so that a notice caused by that would not
    // count as one caused by the change.
    const int before = listener_->groupNotices;
    change.act(*this, *middleGroup_, *leaf_, *other_);
    // More than before, not exactly one more: a change may take several steps, such as adding a
    // group and then setting its alpha.
    EXPECT_GT(listener_->groupNotices, before);
    EXPECT_FLOAT_EQ(listener_->alpha, change.alpha);
    EXPECT_EQ(listener_->interactable, change.interactable);
    // And it is the answer the walk gives now.
    EXPECT_FLOAT_EQ(listener_->alpha, CanvasGroup::InheritedAlpha(*leaf_->sceneObject()));
    EXPECT_EQ(listener_->interactable, GroupListener::Interactable(*leaf_->sceneObject()));
}

// Leaf starts under alpha 0.5. A second group of 0.5 on Leaf itself gives 0.25, removing or
// disabling Middle's group gives 1, and a move under Other gives Other's 0.25 and its refusal to
// interact.
const GroupChange kGroupChanges[] = {
    {"alpha", [](auto&, CanvasGroup& g, auto&, auto&) { g.SetAlpha(0.2f); }, 0.2f, true},
    {"interactable", [](auto&, CanvasGroup& g, auto&, auto&) { g.SetInteractable(false); }, 0.5f, false},
    {"added below",
     [](auto&, auto&, RectTransform& leaf, auto&) { leaf.sceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f); },
     0.25f, true},
    {"ignoring the parents",
     [](auto&, auto&, RectTransform& leaf, auto&) {
         // The new group keeps its starting alpha, so 1 shows that the 0.5 above no longer counts.
         leaf.sceneObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
     },
     1.0f, true},
    {"disabled", [](auto&, CanvasGroup& g, auto&, auto&) { g.SetEnabled(false); }, 1.0f, true},
    {"destroyed at once", [](auto&, CanvasGroup& g, auto&, auto&) { Object::DestroyImmediate(&g); }, 1.0f, true},
    {"destroyed at the end of the frame",
     [](CanvasHooksTest& test, CanvasGroup& g, auto&, auto&) {
         // Destroy() leaves the group in place until the frame ends, so a frame has to run before
         // the answer is compared.
         Object::Destroy(&g);
         test.StepFrame();
     },
     1.0f, true},
    {"re-parented under another group",
     [](auto&, auto&, RectTransform& leaf, RectTransform& other) { leaf.SetParent(&other, false); }, 0.25f, false},
};

INSTANTIATE_TEST_SUITE_P(Changes, CanvasGroupChangeTest,
                         ::testing::Combine(::testing::ValuesIn(kGroupChanges), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<CanvasGroupChangeTest::ParamType>& caseInfo) {
                             std::string name = std::string(std::get<0>(caseInfo.param).name) +
                                                (std::get<1>(caseInfo.param) ? " listener disabled" : "");
                             // GoogleTest takes only letters, digits and underscores in these
                             // names: "re-parented under another group" becomes
                             // "re_parented_under_another_group".
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(CanvasHooksTest, TheParentChangedNoticeReachesTheMovedSubtreeOnly)
{
    auto* middleListener = middle_->sceneObject()->AddComponent<GroupListener>();
    auto* rootListener = root_->sceneObject()->AddComponent<GroupListener>();
    auto* otherListener = other_->sceneObject()->AddComponent<GroupListener>();
    leaf_->sceneObject()->SetActive(false); // woken components hear it while inactive too

    middle_->SetParent(other_, true);
    // The moved object and its descendant hear the notice once each, while the old parent and the
    // new one do not.
    EXPECT_EQ(middleListener->parentNotices, 1);
    EXPECT_EQ(listener_->parentNotices, 1);
    EXPECT_EQ(rootListener->parentNotices, 0);
    EXPECT_EQ(otherListener->parentNotices, 0);

    middle_->SetParent(other_, true); // the same parent: nothing changes
    EXPECT_EQ(middleListener->parentNotices, 1);
    // Middle's group now sits under Other's, so the inactive leaf must hold 0.5 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(listener_->alpha, 0.5f * 0.25f);
}

} // namespace
