/*
 * Simulated mouse and touch input drags items across a small overlay canvas, and the tests check
 * which parent an item ends under, where it sits and which drag events fire. The fixture builds
 * the scene, and its DragTo and Release drive the pointer; tests then read the result through
 * ParentName and the list of ended drags. The set of running drags is static, shared by all items,
 * so a test has to finish its drag before it ends. Dragging through the pointer needs a press,
 * movement while held, and then a release.
 */
#include "ui/framework/canvas/abstract_drag_drop_item.h"
#include "ui/framework/canvas/drag_drop_container.h"
#include "ui/framework/canvas/drag_drop_item.h"
#include "ui/framework/canvas/drag_drop_root.h"

#include "engine/ui/pointer_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/vertical_layout_group.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Qor::UI::Canvas;
using ::testing::ElementsAre;

namespace {

constexpr std::array<bool, 3> kLeft{true, false, false};

class RefusingContainer : public DragDropContainer {
    // Names the direct base, from which rttr knows that this type derives from DragDropContainer.
    RTTR_ENABLE(DragDropContainer)
public:
    bool IsAcceptingDrop(SceneObject*) override { return false; }
};

// Puts itself under the pointer (the overlay canvas's world is the screen's pixels), as
// items of the abstract base move themselves.
class Mover : public AbstractDragDropItem {
    RTTR_ENABLE(AbstractDragDropItem)
protected:
    void OnDragInternal(PointerEventData& data) override
    {
        // Only x and y follow the pointer; z is kept, so the item stays in its own plane.
        transform()->SetPosition({data.position.x, data.position.y, transform()->position().z});
        // Fired after the move, so a listener that reads the position gets the new one.
        FireOnDragging(this, &data);
    }
};

std::string ParentName(const Component* component)
{
    const SceneObject* parent = component->sceneObject()->parent();
    // An object at the top of the scene gives an empty name, so a failed comparison prints a name
    // instead of crashing on a null parent.
    return parent ? parent->name() : "";
}

// The canvas (centre at the screen's (100, 50)) holds List (screen x 20..80) with the items
// A at (50, 70) and B at (50, 30), Box (x 120..180) with its child Slot at (150, 50), and
// Shelf (x 85..115, y 80..100), which refuses every item.
class DragDropTest : public UiTest::PointerFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the rects below hang from its canvas_. Box must likewise
        // exist before Slot, which takes Box's transform as its parent.
        PointerFixture::SetUp();
        list_ = MakeRect("List", canvas_->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 80}, {-50, 0}});
        a_ = MakeImage("A", {0, 20}, {40, 30}, list_)->sceneObject()->AddComponent<DragDropItem>();
        b_ = MakeImage("B", {0, -20}, {40, 30}, list_)->sceneObject()->AddComponent<DragDropItem>();
        box_ = MakeImage("Box", {50, 0}, {60, 80})->sceneObject()->AddComponent<DragDropContainer>();
        MakeImage("Slot", {0, 0}, {20, 20}, box_->transform());
        MakeImage("Shelf", {0, 40}, {30, 20})->sceneObject()->AddComponent<RefusingContainer>();
        a_->OnEndDragging.Add([this](DragDropItem* item, PointerEventData* data) {
            // The parent is read while the event fires, so "A in Box" also proves that the item
            // was moved to its final parent before listeners were told. A null data pointer adds "
            // without data", which marks a drag that no pointer ended.
            ended_.push_back(item->sceneObject()->name() + " in " + ParentName(item) + (data ? "" : " without data"));
        });
    }
    void TearDown() override
    {
        // The base is torn down before the check because a failing ASSERT returns at once and
        // would skip it. A drag left in the static set would carry over into the next test.
        PointerFixture::TearDown();
        ASSERT_FALSE(DragDropItem::IsAnyDrag()) << "every drag of a test ends with it";
    }

    // Presses at `from` and drags to `to`, still held.
    void DragTo(Vector2 from, Vector2 to)
    {
        // The pointer first arrives with no button down, so the press that follows happens at a
        // place it already occupies.
        Mouse(from);
        Mouse(from, kLeft);
        // A stop halfway gives movement while the button is held before the target is reached:
        // from (50, 70) to (170, 20) it is (110, 45).
        Mouse((from + to) * 0.5f, kLeft);
        Mouse(to, kLeft);
    }
    // Give the point where DragTo stopped; another one would move the pointer in the same frame
    // that lets go.
    void Release(Vector2 at) { Mouse(at); }

    RectTransform* list_ = nullptr;
    DragDropItem* a_ = nullptr;
    DragDropItem* b_ = nullptr;
    DragDropContainer* box_ = nullptr;
    std::vector<std::string> ended_;
};

struct DropCase {
    const char* name;
    Vector2 at;
    // The name of the parent expected after the release, not during the drag.
    const char* parent;
};

class DropTargetTest : public DragDropTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTargetTest, AContainerKeepsTheItemAnythingElseSendsItBack)
{
    DragTo({50, 70}, GetParam().at);
    EXPECT_TRUE(a_->IsDragging());
    EXPECT_EQ(ParentName(a_), "Canvas") << "drawn above the rest while dragged";
    Release(GetParam().at);
    EXPECT_FALSE(a_->IsDragging());
    EXPECT_EQ(ParentName(a_), GetParam().parent);
    // The image has to take raycasts after the drop, or the pointer could not pick the item up
    // again.
    EXPECT_TRUE(a_->sceneObject()->GetComponent<Image>()->raycastTarget);
    EXPECT_THAT(ended_, ElementsAre(std::string("A in ") + GetParam().parent));
}

// (170, 20) is inside Box but clear of Slot, which covers x 140..160 and y 40..60. (150, 50) hits
// Slot, which has no container of its own, so the drop must find Box through the parent. (100, 50)
// falls in the gap between List, ending at x 80, and Box, starting at 120.
INSTANTIATE_TEST_SUITE_P(Cases, DropTargetTest,
                         ::testing::Values(DropCase{"OnTheContainer", {170, 20}, "Box"},
                                           DropCase{"OnAChildOfTheContainer", {150, 50}, "Box"},
                                           DropCase{"OnNothing", {100, 50}, "List"},
                                           DropCase{"OnARefusingContainer", {100, 90}, "List"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DragDropTest, TheOldParentsLayoutIsRebuiltEitherWay)
{
    // A column over the whole List, laying out C above D (the List's items sit below it).
    RectTransform* column = MakeRect("Column", list_, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 80}, {0, 0}});
    auto* group = column->sceneObject()->AddComponent<VerticalLayoutGroup>();
    // Without forced expansion the two children keep their height of 30 and stack from the top at
    // y 90, so C covers y 60..90 and a press at (50, 75) lands on it.
    group->SetChildForceExpandHeight(false);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    auto* c = MakeImage("C", {0, 0}, {40, 30}, column)->sceneObject()->AddComponent<DragDropItem>();
    auto* d = MakeImage("D", {0, 0}, {40, 30}, column)->sceneObject()->AddComponent<DragDropItem>();
    Step();
    const Vector3 top = c->transform()->position();
    // If both items began at the same place, the later check that D moved up would prove nothing.
    ASSERT_NE(d->transform()->position(), top);

    DragTo({50, 75}, {170, 20});
    Release({170, 20});
    Step();
    EXPECT_EQ(ParentName(c), "Box");
    EXPECT_EQ(d->transform()->position(), top) << "D moved up into the place C left";

    // The same press point now picks up D, because the rebuilt column has put it where C was.
    DragTo({50, 75}, {100, 50});
    Release({100, 50});
    Step();
    EXPECT_EQ(ParentName(d), "Column");
    EXPECT_EQ(d->transform()->position(), top) << "laid out again, not left where it was dropped";
}

TEST_F(DragDropTest, TheDraggedItemFollowsThePointerUnderTheRoot)
{
    SceneObject::Create("Root")->AddComponent<DragDropRoot>();
    DragTo({50, 70}, {100, 50});
    EXPECT_EQ(ParentName(a_), "Root");
    // Measured between two held positions, so the offset at which the item was grabbed cancels
    // out: (100, 50) to (110, 40) is a move of (10, -10).
    const Vector3 at = a_->transform()->position();
    Mouse({110, 40}, kLeft);
    const Vector3 moved = a_->transform()->position() - at;
    EXPECT_NEAR(moved.x, 10.0f, 1e-3f);
    EXPECT_NEAR(moved.y, -10.0f, 1e-3f);
    Release({110, 40});
}

TEST_F(DragDropTest, ASecondDragWaitsUntilTheFirstHasEnded)
{
    const Vector2 fromA{50, 70}, fromB{50, 30}, to{100, 50};
    // Both fingers go down and move in the same frames, so the items compete for the one drag;
    // finger 0 comes first and A wins.
    Touches({Finger(0, fromA, TouchPhase::Began), Finger(1, fromB, TouchPhase::Began)});
    Touches({Finger(0, to, TouchPhase::Moved), Finger(1, to, TouchPhase::Moved)});
    EXPECT_TRUE(a_->IsDragging());
    EXPECT_FALSE(b_->IsDragging());
    EXPECT_EQ(ParentName(b_), "List");
    Touches({Finger(0, to, TouchPhase::Ended), Finger(1, to, TouchPhase::Ended)});
    EXPECT_FALSE(DragDropItem::IsAnyDrag());
    DragTo({50, 30}, {170, 20});
    EXPECT_TRUE(b_->IsDragging()) << "free again";
    Release({170, 20});
    EXPECT_EQ(ParentName(b_), "Box");
}

TEST_F(DragDropTest, ACloneIsDraggedInsteadAndGoesAfterTheContainerTookIt)
{
    a_->clone = true;
    const Vector3 home = a_->transform()->position();
    std::vector<DragDropItem*> begun;
    // The begin event is how the test gets hold of the copy. The listeners were added to A alone,
    // yet they hear the copy's events.
    a_->OnBeginDragging.Add([&begun](DragDropItem* item, PointerEventData*) { begun.push_back(item); });
    DragTo({50, 70}, {170, 20});
    ASSERT_EQ(begun.size(), 1u);
    DragDropItem* copy = begun.front();
    ASSERT_NE(copy, a_);
    EXPECT_TRUE(copy->IsDragging());
    EXPECT_EQ(ParentName(copy), "Canvas");
    // The handle turns false once the object is destroyed, where the raw copy pointer would
    // dangle. The name is saved for the same reason, as it is needed after the release.
    const Handle<SceneObject> copyObject(copy->sceneObject());
    const std::string copyName = copyObject->name();
    Release({170, 20});
    EXPECT_THAT(ended_, ElementsAre(copyName + " in Box"));
    EXPECT_FALSE(copyObject) << "destroyed at the end of the frame that ended the drag";
    EXPECT_EQ(ParentName(a_), "List");
    EXPECT_EQ(a_->transform()->position(), home) << "the item itself never moves";
}

struct EndCase {
    const char* name;
    std::function<void(DragDropItem&)> end;
};

class DragEndedByCodeTest : public DragDropTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DragEndedByCodeTest, TheItemGoesBackAndOthersCanBeDragged)
{
    // The pointer is held over Box, which would accept the item, so ending up in List shows that
    // the container under the pointer was not consulted.
    DragTo({50, 70}, {170, 20});
    GetParam().end(*a_);
    EXPECT_FALSE(a_->IsDragging());
    EXPECT_EQ(ParentName(a_), "List") << "no pointer data: no container";
    EXPECT_THAT(ended_, ElementsAre("A in List without data"));
    Release({170, 20});
    EXPECT_EQ(ParentName(a_), "List") << "the release ends nothing more";
    DragTo({50, 30}, {170, 20});
    EXPECT_TRUE(b_->IsDragging());
    Release({170, 20});
}

// The checks follow these calls without a Step between, so the drag has to end inside the call
// itself.
INSTANTIATE_TEST_SUITE_P(Cases, DragEndedByCodeTest,
                         ::testing::Values(EndCase{"NotDraggable", [](DragDropItem& i) { i.SetIsDraggable(false); }},
                                           EndCase{"Disabled", [](DragDropItem& i) { i.SetEnabled(false); }},
                                           EndCase{"Deactivated",
                                                   [](DragDropItem& i) { i.sceneObject()->SetActive(false); }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DragDropTest, ADestroyedDraggedItemLeavesTheDraggedList)
{
    DragTo({50, 70}, {100, 50});
    Object::Destroy(a_->sceneObject());
    // Destroy takes effect with the frame, so one has to pass before the set of drags is checked.
    Step();
    EXPECT_FALSE(DragDropItem::IsAnyDrag());
    Release({100, 50});
    DragTo({50, 30}, {170, 20});
    EXPECT_TRUE(b_->IsDragging());
    Release({170, 20});
    EXPECT_EQ(ParentName(b_), "Box");
}

TEST_F(DragDropTest, AnItemOnNoCanvasIsNotDragged)
{
    RectTransform* loose = MakeRect("Loose", nullptr);
    auto* item = loose->sceneObject()->AddComponent<DragDropItem>();
    PointerEventData data;
    // Called directly, since the rect has no canvas through which a pointer could reach it.
    item->OnBeginDrag(data);
    EXPECT_FALSE(item->IsDragging());
    EXPECT_FALSE(DragDropItem::IsAnyDrag());
    EXPECT_TRUE(log_.Contains(LogType::Warning, "no canvas"));
}

TEST_F(DragDropTest, AnItemThatMovesItselfStaysWhereItWasDropped)
{
    auto* mover = MakeImage("Mover", {0, 0}, {20, 20}, list_)->sceneObject()->AddComponent<Mover>();
    std::vector<std::string> heard;
    mover->OnDragging.Add([&heard](AbstractDragDropItem* item, PointerEventData*) {
        heard.push_back(item->sceneObject()->name());
    });
    // (50, 50) hits the mover alone: A starts at y 55 and B ends at 45.
    DragTo({50, 50}, {100, 50});
    EXPECT_EQ(ParentName(mover), "List") << "no root: it keeps its parent";
    EXPECT_THAT(AbstractDragDropItem::DraggedItems(), ElementsAre(Handle<AbstractDragDropItem>(mover)));
    Release({100, 50});
    EXPECT_EQ(ParentName(mover), "List");
    EXPECT_FALSE(AbstractDragDropItem::IsAnyDrag());
    // The drop point has no container, where a DragDropItem would return home; the mover keeps the
    // pointer's x of 100.
    EXPECT_NEAR(mover->transform()->position().x, 100.0f, 1e-3f);
    EXPECT_FALSE(heard.empty());
}

TEST_F(DragDropTest, AnItemThatMovesItselfWaitsForAnInteractableGroup)
{
    // The group sits on the parent, so the mover is held back by a setting it inherits, not one of
    // its own.
    list_->sceneObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    auto* mover = MakeImage("Mover", {0, 0}, {20, 20}, list_)->sceneObject()->AddComponent<Mover>();
    DragTo({50, 50}, {150, 50});
    EXPECT_FALSE(mover->IsDragging());
    Release({150, 50});
}

} // namespace
