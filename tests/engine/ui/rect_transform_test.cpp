/*
 * Checks the arithmetic that ties a rectangle's anchors, pivot, anchored position and size to its
 * local position, offsets and world corners. Most cases come from one table of layouts, which the
 * tests share by index, so changing a row changes the numbers expected elsewhere. Values are read
 * straight after a setter, with no Step() between, so the transforms have to be up to date at
 * once. The last two tests cover how a RectTransform takes the place of an object's plain
 * Transform, and how both it and a canvas are built from scene JSON.
 */
#include "ui_fixture.h"

#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/canvas.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using UiTest::Layout;
using UiTest::Near;

namespace {

class RectTransformTest : public UiTest::UiFixture {};

// Where the rectangle lies in its parent's space (its rotation and scale left alone).
Rect InParent(const RectTransform& rect)
{
    // rect() is measured from the pivot and localPosition() is where the pivot lies in the parent,
    // so their sum is the place in the parent. For the last layout below, -150 + 90 puts the left
    // edge at -60.
    const Rect own = rect.rect();
    const Vector3& local = rect.localPosition();
    return {own.x + local.x, own.y + local.y, own.width, own.height};
}

struct LayoutCase {
    const char* name;
    Layout layout;
    // The size is the span between the anchors plus sizeDelta, and the lower left corner lies at
    // minus pivot times size. In the last layout the width is 200 - 50 = 150 and the pivot's x is
    // 1, so the rectangle starts at -150.
    Rect rect;           // in its own space
    // The point between the anchors at the pivot's fraction, plus the anchored position: in the
    // last layout x is 100 - 10 = 90.
    Vector2 position;    // local, in the parent's space
    Vector2 offsetMin;
    Vector2 offsetMax;
};

// In a 200 x 100 parent centred on its origin: its rectangle runs from (-100, -50) to (100, 50).
const LayoutCase kLayouts[] = {
    {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}},
     {-50, -25, 100, 50}, {10, 20}, {-40, -5}, {60, 45}},
    {"stretched with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}},
     {-90, -45, 180, 90}, {0, 0}, {10, 5}, {-10, -5}},
    {"pinned to the upper left corner", {{0, 1}, {0, 1}, {0, 1}, {40, 30}, {5, -5}},
     {0, -30, 40, 30}, {-95, 45}, {5, -35}, {45, -5}},
    {"stretched across, pivot lower right", {{0, 0.5f}, {1, 0.5f}, {1, 0}, {-50, 20}, {-10, 3}},
     {-150, 0, 150, 20}, {90, 3}, {40, 3}, {-10, 23}},
};

TEST_F(RectTransformTest, TheRectangleFollowsFromTheParentAnchorsPivotPositionAndSize)
{
    RectTransform* parent = MakeParent();
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = MakeRect(c.name, parent, c.layout);
        EXPECT_TRUE(Near(rect->rect(), c.rect));
        EXPECT_TRUE(Near({rect->localPosition().x, rect->localPosition().y}, c.position));
        EXPECT_TRUE(Near(rect->anchoredPosition(), c.layout.anchoredPosition));
        EXPECT_TRUE(Near(rect->offsetMin(), c.offsetMin));
        EXPECT_TRUE(Near(rect->offsetMax(), c.offsetMax));
        // The offsets are the corners' distances from the anchor corners.
        const Rect placed = InParent(*rect);
        // Worked out from the parent's known 200 x 100 extent, so that the offsets are checked
        // against plain geometry and not against the transform's own anchor arithmetic.
        const Vector2 anchorLow{-100 + 200 * c.layout.anchorMin.x, -50 + 100 * c.layout.anchorMin.y};
        const Vector2 anchorHigh{-100 + 200 * c.layout.anchorMax.x, -50 + 100 * c.layout.anchorMax.y};
        EXPECT_TRUE(Near(placed.min() - anchorLow, c.offsetMin));
        EXPECT_TRUE(Near(placed.max() - anchorHigh, c.offsetMax));
    }
}

TEST_F(RectTransformTest, EachValueKeepsTheOthersWhateverTheOrder)
{
    RectTransform* parent = MakeParent();
    // This layout has different anchors, an off-centre pivot and a nonzero position, so a setter
    // that disturbed another value would show.
    const Layout& wanted = kLayouts[3].layout;
    RectTransform* forward = MakeRect("Forward", parent, wanted);
    RectTransform* backward = RectTransform::CreateObject("Backward", parent);
    // The position comes first and the anchors last. If a pivot or anchor setter held the
    // rectangle in place by adjusting the anchored position, the result would drift from the
    // wanted one.
    backward->SetAnchoredPosition(wanted.anchoredPosition);
    backward->SetSizeDelta(wanted.sizeDelta);
    backward->SetPivot(wanted.pivot);
    backward->SetAnchorMax(wanted.anchorMax);
    backward->SetAnchorMin(wanted.anchorMin);
    EXPECT_TRUE(Near(backward->rect(), forward->rect()));
    EXPECT_TRUE(Near(backward->anchoredPosition(), forward->anchoredPosition()));
    EXPECT_TRUE(MathTest::Near(backward->localPosition(), forward->localPosition()));
}

TEST_F(RectTransformTest, SettingAnOffsetMovesOneCornerAndSizingAlongAnAxisKeepsTheAnchors)
{
    RectTransform* parent = MakeParent();
    RectTransform* rect = MakeRect("Rect", parent, kLayouts[0].layout);
    const Rect before = InParent(*rect);
    // Both anchors are at the parent's centre, which is its origin, so here the offsets equal the
    // corners' coordinates in the parent. The upper right corner has to stay at (60, 45).
    rect->SetOffsetMin({-60, -15});
    EXPECT_TRUE(Near(InParent(*rect), Rect::MinMaxRect(-60, -15, before.xMax(), before.yMax())));
    rect->SetOffsetMax({70, 40});
    EXPECT_TRUE(Near(InParent(*rect), Rect::MinMaxRect(-60, -15, 70, 40)));

    RectTransform* stretched = MakeRect("Stretched", parent, kLayouts[1].layout);
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120);
    EXPECT_TRUE(Near(stretched->rect().size(), {50, 120}));
    // The anchors span the whole parent, so the size delta is what is left after taking off that
    // span: 50 - 200 = -150 and 120 - 100 = 20.
    EXPECT_TRUE(Near(stretched->sizeDelta(), {-150, 20}));
    EXPECT_EQ(stretched->anchorMax(), Vector2(1, 1));
}

TEST_F(RectTransformTest, AParentResizeMovesAndStretchesTheChildrenAsTheirAnchorsSay)
{
    RectTransform* parent = MakeParent();
    std::vector<RectTransform*> children;
    for (const LayoutCase& c : kLayouts)
        children.push_back(MakeRect(c.name, parent, c.layout));
    // A grandchild pinned to the lower left corner of the stretched child.
    RectTransform* grandchild = MakeRect("Grandchild", children[1], {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {2, 3}});

    parent->SetSizeDelta({400, 300}); // now from (-200, -150) to (200, 150)
    struct Expected {
        Rect inParent;
    };
    // In the order of kLayouts, since the loop below pairs the entries by index.
    const Expected expected[] = {
        {{-40, -5, 100, 50}},         // the centre stays the centre
        {{-190, -145, 380, 290}},     // the margins stay
        {{-195, 115, 40, 30}},        // the distance to the upper left corner stays
        {{-160, 3, 350, 20}},         // as wide as the parent less 50, on the middle line
    };
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(kLayouts[i].name);
        EXPECT_TRUE(Near(InParent(*children[i]), expected[i].inParent));
        EXPECT_TRUE(Near(children[i]->anchoredPosition(), kLayouts[i].layout.anchoredPosition));
    }
    // The stretched child's pivot lies on the parent's origin, so its space and the parent's
    // coincide. Its lower left corner is now (-190, -145), and the grandchild keeps its (2, 3)
    // from there.
    EXPECT_TRUE(Near(InParent(*grandchild), {-190 + 2, -145 + 3, 10, 10}));
    EXPECT_TRUE(MathTest::Near(grandchild->position(), {-188, -142, 0}));

    // A pivot change moves the parent's rectangle over its origin, and the children with it.
    parent->SetPivot({0, 0});
    // The parent's lower left corner goes from (-200, -150) to (0, 0), which shifts the grandchild
    // by (200, 150): -188 + 200 = 12 and -142 + 150 = 8.
    EXPECT_TRUE(MathTest::Near(grandchild->position(), {12, 8, 0}));
}

TEST_F(RectTransformTest, WorldCornersFollowARotatedAndScaledParent)
{
    RectTransform* parent = MakeParent();
    parent->SetLocalPosition({10, 0, 5});
    parent->SetLocalEulerAngles({0, 0, 90}); // (x, y) turns to (-y, x)
    parent->SetLocalScale({2, 2, 2});
    RectTransform* rect = MakeRect("Rect", parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {5, 0}});
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    // Local corners (5, 0), (5, 50), (105, 50), (105, 0) in the parent, doubled and turned.
    const Vector3 expected[] = {{10, 10, 5}, {-90, 10, 5}, {-90, 210, 5}, {10, 210, 5}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(MathTest::Near(corners[static_cast<std::size_t>(i)], expected[i], 1e-3f)) << "corner " << i;
}

TEST_F(RectTransformTest, TheLocalPositionAndTheAnchoredPositionStayInStep)
{
    RectTransform* parent = MakeParent();
    RectTransform* rect = MakeRect("Rect", parent, kLayouts[2].layout);
    // The anchors sit at the parent's upper left corner (-100, 50), so the anchored position is
    // (-90 + 100, 40 - 50) = (10, -10). The depth has no anchor and passes through unchanged.
    rect->SetLocalPosition({-90, 40, 7});
    EXPECT_TRUE(Near(rect->anchoredPosition(), {10, -10}));
    EXPECT_TRUE(MathTest::Near(rect->anchoredPosition3D(), {10, -10, 7}));
    rect->SetAnchoredPosition3D({1, 2, 3});
    EXPECT_TRUE(MathTest::Near(rect->localPosition(), {-99, 52, 3}));

    // A new parent keeps the anchored position, unless the world position is to stay.
    RectTransform* other = MakeRect("Other", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}, {300, 0}});
    // The other object's pivot is its lower left corner, which puts its upper left one at (0, 50)
    // in its own space. The anchored (1, 2) becomes local (1, 52), and world x is 300 + 1.
    rect->transform()->SetParent(other, false);
    EXPECT_TRUE(Near(rect->anchoredPosition(), {1, 2}));
    EXPECT_TRUE(MathTest::Near(rect->position(), {301, 52, 3})); // upper left of (300, 0, 50, 50)
    const Vector3 world = rect->position();
    rect->transform()->SetParent(parent, true);
    EXPECT_TRUE(MathTest::Near(rect->position(), world));
    // Keeping the world position means the anchored one must give way: measured from (-100, 50),
    // the point (301, 52) is (401, 2).
    EXPECT_TRUE(Near(rect->anchoredPosition(), {401, 2}));
}

TEST_F(RectTransformTest, AUIObjectHasOneTransformWhichIsItsRectTransform)
{
    SceneObject* object = SceneObject::Create("Panel");
    Transform* plain = object->transform();
    // A second plain Transform is refused with null, and the first stays in use.
    EXPECT_EQ(object->AddComponent<Transform>(), nullptr);
    EXPECT_EQ(object->transform(), plain);
    object->transform()->SetLocalPosition({1, 2, 3});
    // The RectTransform replaces the plain Transform and takes over its local position. From here
    // on, reach the transform through the object and not through the earlier pointer.
    auto* rect = object->AddComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(object->transform(), rect);
    EXPECT_EQ(object->GetComponents<Transform>(), std::vector<Transform*>{rect});
    EXPECT_TRUE(MathTest::Near(rect->localPosition(), {1, 2, 3}));

    // Replacing works only once: another RectTransform gives null and an error in the log, and the
    // existing one stays.
    EXPECT_EQ(object->AddComponent<RectTransform>(), nullptr);
    EXPECT_TRUE(log_.Contains(LogType::Error, "already has a Engine.RectTransform"));
    EXPECT_EQ(object->GetComponents<Transform>(), std::vector<Transform*>{rect});

    // A copy is a UI object laid out like the original.
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeRect("Child", parent, kLayouts[3].layout);
    SceneObject* copy = Instantiate(parent->sceneObject());
    // The cast also checks that the copied child got a RectTransform and not a plain Transform.
    auto* copiedChild = dynamic_cast<RectTransform*>(copy->GetChild(0)->transform());
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_TRUE(Near(copiedChild->rect(), child->rect()));
    EXPECT_TRUE(Near(copiedChild->anchoredPosition(), child->anchoredPosition()));
    EXPECT_EQ(copiedChild->pivot(), child->pivot());
}

TEST_F(RectTransformTest, SceneJsonAuthorsRectTransformsAndCanvases)
{
    // The button's values are those of the table's upper left corner layout, with size and pivot
    // listed before the anchors. Its rectangle must come out the same as in that row.
    const nlohmann::json objects = nlohmann::json::parse(R"([
      {"name": "Canvas", "position": [0, 0, 4], "components": [
         {"type": "Engine.RectTransform", "fields": {"sizeDelta": [200, 100]}},
         {"type": "Engine.Canvas", "fields": {"sortingOrder": 3, "overrideSorting": true, "planeDistance": 12}}],
       "children": [
         {"name": "Button", "components": [
            {"type": "Engine.RectTransform", "fields": {
               "sizeDelta": [40, 30], "pivot": [0, 1], "anchoredPosition": [5, -5],
               "anchorMin": [0, 1], "anchorMax": [0, 1]}}]}]}
    ])");
    Scene& scene = *runtime().CreateScene("Probe");
    ASSERT_TRUE(SceneLoader::Build(scene, nlohmann::json{{"objects", objects}}, "Probe"));
    SceneObject* canvasObject = scene.GetRootObjects().at(0);
    auto* canvas = canvasObject->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 3);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->planeDistance, 12.0f);
    auto* button = dynamic_cast<RectTransform*>(canvasObject->GetChild(0)->transform());
    ASSERT_NE(button, nullptr);
    // The authored RectTransform must be the only transform, with no plain one left beside it.
    EXPECT_EQ(canvasObject->GetChild(0)->GetComponents<Transform>().size(), 1u);
    EXPECT_TRUE(Near(button->rect(), {0, -30, 40, 30}));
    EXPECT_TRUE(Near(button->anchoredPosition(), {5, -5}));
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

} // namespace
