#include "widget_layout_fixture.h"

#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/widgets/widget.h"
#include "engine/ui/widgets/widget_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using namespace Engine;
using Engine::Widgets::WidgetTable;
using Engine::Widgets::WidgetSorting;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace WidgetLayoutTests {

class WidgetTableTest : public WidgetLayoutTest {
protected:
    WidgetTable* table_ = container_->AddComponent<WidgetTable>();

    // Boxes of different sizes; the last one hangs from its top-left corner.
    void AddBoxes()
    {
        AddBox("Wide", Vector2(10.0f, 4.0f));
        AddBox("Tall", Vector2(6.0f, 8.0f));
        AddBox("Small", Vector2(3.0f, 3.0f), Vector2(0.0f, 1.0f));
    }
};

// Columns as wide as their widest child and rows as high as their highest, two paddings
// between neighbours; each child's top-left corner at its cell's.
TEST_F(WidgetTableTest, SizesColumnsAndRowsByTheirLargestChild)
{
    struct Case {
        int columns;
        Vector2 wide, tall, small;
    };
    const Case cases[] = {
        // Columns 10 and 6 wide, rows 8 and 3 high, padding (1, 2).
        {2, {6.0f, -4.0f}, {16.0f, -6.0f}, {1.0f, -14.0f}},
        // All on one row: columns 10, 6 and 3 wide.
        {0, {6.0f, -4.0f}, {16.0f, -6.0f}, {21.0f, -2.0f}},
        // More columns than children: the same.
        {5, {6.0f, -4.0f}, {16.0f, -6.0f}, {21.0f, -2.0f}},
        // One column 10 wide: rows 4, 8 and 3 high.
        {1, {6.0f, -4.0f}, {4.0f, -14.0f}, {1.0f, -22.0f}},
        // A bad setting is logged and reads as one row.
        {-1, {6.0f, -4.0f}, {16.0f, -6.0f}, {21.0f, -2.0f}},
    };
    AddBoxes();
    table_->padding = Vector2(1.0f, 2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        table_->columns = c.columns;
        table_->Reposition();
        EXPECT_THAT(Placed(), ElementsAre(Pair("Wide", c.wide), Pair("Tall", c.tall), Pair("Small", c.small)));
    }
}

// A child holding widgets is measured by them, in the table's space: its own scale counts,
// and a widget further down counts with its offset.
TEST_F(WidgetTableTest, MeasuresChildrenByTheirWidgets)
{
    Transform* scaled = AddChild("Scaled");
    scaled->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    auto* widget = scaled->sceneObject()->AddComponent<Widgets::Widget>();
    widget->SetPivot(Widgets::WidgetPivot::Center);
    widget->SetWidth(4);
    widget->SetHeight(2);
    Transform* holder = AddChild("Holder");
    auto* inner = SceneObject::Create("Inner");
    inner->SetParent(holder->sceneObject(), false);
    auto* innerWidget = inner->AddComponent<Widgets::Widget>();
    innerWidget->SetPivot(Widgets::WidgetPivot::TopLeft);
    innerWidget->SetWidth(3);
    innerWidget->SetHeight(6);
    // Placed after the pivot, which moves the object to keep the rectangle where it was.
    inner->transform()->SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));

    table_->Reposition();
    // Scaled spans x -4..4 and y -2..2; Holder spans x 1..4 and y -6..0 around its origin.
    EXPECT_THAT(Placed(), ElementsAre(Pair("Scaled", Vector2(4.0f, -2.0f)), Pair("Holder", Vector2(7.0f, 0.0f))));
}

// A child without a rectangle is measured by the boxes of the renderers on it and below it;
// one with neither takes no room.
TEST_F(WidgetTableTest, MeasuresOtherChildrenByTheirRenderers)
{
    auto* mesh = DataAsset::Create<Mesh>();
    mesh->SetVertices({Vector3(-1.0f, -3.0f, 0.0f), Vector3(3.0f, 1.0f, 0.0f)});
    Transform* drawn = AddChild("Drawn");
    auto* part = SceneObject::Create("Part");
    part->SetParent(drawn->sceneObject(), false);
    part->transform()->SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
    part->AddComponent<MeshFilter>()->sharedMesh = mesh;
    part->AddComponent<MeshRenderer>();
    AddChild("Empty");
    AddBox("Box", Vector2(2.0f, 2.0f));

    table_->Reposition();
    // Drawn spans x 1..5 and y -3..1 around its origin: 4 wide.
    EXPECT_THAT(Placed(), ElementsAre(Pair("Drawn", Vector2(-1.0f, -1.0f)), Pair("Empty", Vector2(4.0f, 0.0f)),
                                      Pair("Box", Vector2(5.0f, -1.0f))));
}

TEST_F(WidgetTableTest, PlacesTheChildrenInSortedOrder)
{
    AddBoxes();
    table_->sorting = WidgetSorting::Alphabetic;
    table_->Reposition();
    // Small, Tall, Wide on one row: columns 3, 6 and 10 wide, no padding.
    EXPECT_THAT(Placed(), ElementsAre(Pair("Wide", Vector2(14.0f, -2.0f)), Pair("Tall", Vector2(6.0f, -4.0f)),
                                      Pair("Small", Vector2(0.0f, 0.0f))));
}

TEST_F(WidgetTableTest, SkipsInactiveChildrenWhenHidingThem)
{
    AddBoxes();
    container_->transform()->GetChild(0)->sceneObject()->SetActive(false);
    table_->Reposition();
    EXPECT_THAT(Placed(), ElementsAre(Pair("Wide", Vector2(0.0f, 0.0f)), Pair("Tall", Vector2(3.0f, -4.0f)),
                                      Pair("Small", Vector2(6.0f, 0.0f))));
}

// Under a comparison that is no order at all every child still gets a cell of its own.
TEST_F(WidgetTableTest, AComparisonAnsweringBeforeBothWaysKeepsEveryChild)
{
    AddBoxes();
    AddBox("Fourth", Vector2(2.0f, 2.0f), Vector2(0.0f, 1.0f));
    table_->columns = 2;
    table_->sorting = WidgetSorting::Custom;
    table_->SetCustomSort([](Transform*, Transform*) { return -1; });
    table_->Reposition();
    std::vector<Vector2> corners;
    for (int i = 0; i < container_->transform()->childCount(); ++i) {
        const auto* rect = dynamic_cast<const RectTransform*>(container_->transform()->GetChild(i));
        const Vector3 at = rect->localPosition();
        corners.push_back(Vector2(at.x + rect->rect().xMin(), at.y + rect->rect().yMax()));
    }
    // Four distinct corners: each child has a cell of its own.
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t j = i + 1; j < corners.size(); ++j)
            EXPECT_NE(corners[i], corners[j]) << i << " and " << j;
}

} // namespace WidgetLayoutTests
