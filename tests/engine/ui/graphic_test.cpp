#include "graphic_fixture.h"

#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/shadow.h"

#include <rttr/type>

using namespace Engine;

namespace {

// A plain graphic that keeps how often it built its mesh and took its material.
class CountingGraphic : public Graphic {
    RTTR_ENABLE(Graphic)
public:
    int meshes = 0;
    int materials = 0;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override
    {
        ++meshes;
        Graphic::OnPopulateMesh(mesh);
    }
    void UpdateMaterial() override
    {
        ++materials;
        Graphic::UpdateMaterial();
    }
};

class GraphicTest : public UiTest::GraphicFixture {};

TEST_F(GraphicTest, AMarkedGraphicIsRebuiltOnceInTheNextRenderPhaseAndDrawn)
{
    auto* graphic = MakeGraphic<CountingGraphic>("Quad", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {}});
    EXPECT_EQ(graphic->meshes, 0) << "nothing is built before the render phase";
    Step();
    EXPECT_EQ(graphic->meshes, 1);
    EXPECT_EQ(graphic->materials, 1);
    const CanvasDraw* draw = DrawOf(*graphic);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->mesh.Get(), graphic->workerMesh());
    EXPECT_EQ(draw->material.Get(), Graphic::defaultGraphicMaterial());
    EXPECT_EQ(draw->mesh->vertices(),
              (std::vector<Vector3>{{-20, -10, 0}, {-20, 10, 0}, {20, 10, 0}, {20, -10, 0}}));
    EXPECT_EQ(draw->mesh->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));

    // Marks in one frame make one rebuild; a frame without marks makes none.
    graphic->SetVerticesDirty();
    graphic->SetColor({1, 0, 0, 1});
    graphic->SetVerticesDirty();
    Step();
    EXPECT_EQ(graphic->meshes, 2);
    EXPECT_EQ(graphic->materials, 1) << "only the vertices were marked";
    EXPECT_EQ(DrawOf(*graphic)->mesh->colors().front(), Color(1, 0, 0, 1));
    Step();
    EXPECT_EQ(graphic->meshes, 2);

    // A disabled graphic draws nothing and is not rebuilt; enabled again, it is.
    graphic->SetEnabled(false);
    graphic->SetVerticesDirty();
    Step();
    EXPECT_EQ(DrawOf(*graphic), nullptr);
    EXPECT_EQ(graphic->meshes, 2);
    graphic->SetEnabled(true);
    Step();
    EXPECT_EQ(graphic->meshes, 3);
    EXPECT_EQ(DrawnVertices(*graphic).size(), 4u);
}

// A graphic's vertices follow its rectangle: a stretched graphic is rebuilt when its parent
// or the screen changes size, and not when it only moves.
TEST_F(GraphicTest, ANewRectangleRebuildsTheGraphicAndAMoveDoesNot)
{
    RectTransform* panel = MakeRect("Panel", canvas_->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {}});
    auto* graphic = MakeGraphic<CountingGraphic>("Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}}, panel);
    Step();
    ASSERT_EQ(graphic->meshes, 1);

    panel->SetSizeDelta({60, 20});
    Step();
    EXPECT_EQ(graphic->meshes, 2);
    EXPECT_EQ(DrawnVertices(*graphic),
              (std::vector<Vector3>{{-30, -10, 0}, {-30, 10, 0}, {30, 10, 0}, {30, -10, 0}}));

    panel->SetAnchoredPosition({15, 5});
    Step();
    EXPECT_EQ(graphic->meshes, 2) << "a move keeps the rectangle";

    auto* screenWide = MakeGraphic<CountingGraphic>("Backdrop", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}});
    Step();
    ASSERT_EQ(screenWide->meshes, 1);
    Engine::Screen::SetResolution(300, 100);
    Step();
    EXPECT_EQ(screenWide->meshes, 2);
    EXPECT_EQ(DrawnVertices(*screenWide).front(), Vector3(-150, -50, 0));
}

TEST_F(GraphicTest, AGraphicDestroyedWhileMarkedIsSkipped)
{
    auto* graphic = MakeGraphic<CountingGraphic>("Gone");
    Object::Destroy(graphic);
    Step();
    Step();
    EXPECT_EQ(log_.Count(LogType::Error), 0);
    EXPECT_TRUE(CanvasRenderPhase::recorder()->latest().draws.empty());
}

// The effects run in component order, each on what the one before left: the outline goes
// round the shadow and the graphic together.
TEST_F(GraphicTest, MeshEffectsRunInComponentOrder)
{
    auto* image = MakeGraphic<Image>("Image", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {}});
    auto* shadow = image->sceneObject()->AddComponent<Shadow>();
    shadow->SetEffectDistance({5, -5});
    auto* outline = image->sceneObject()->AddComponent<Outline>();
    outline->SetEffectDistance({1, 1});
    Step();

    // 6 stream vertices; the shadow doubles them to 12, the outline makes five copies: 60.
    const std::vector<Vector3> v = DrawnVertices(*image);
    ASSERT_EQ(v.size(), 60u);
    const Vector3 corner = v[54];                            // the graphic, last
    EXPECT_EQ(v[48], corner + Vector3(5, -5, 0));            // its shadow before it
    EXPECT_EQ(v[0], corner + Vector3(5, -5, 0) + Vector3(1, 1, 0)); // the first outline copy, of the shadow
    EXPECT_EQ(v[6], corner + Vector3(1, 1, 0));              // then of the graphic

    // Disabling an effect has the graphic built again without it.
    shadow->SetEnabled(false);
    Step();
    EXPECT_EQ(DrawnVertices(*image).size(), 30u);
    outline->SetEnabled(false);
    Step();
    EXPECT_EQ(DrawnVertices(*image).size(), 4u);
    shadow->SetEnabled(true);
    Step();
    EXPECT_EQ(DrawnVertices(*image).size(), 12u);
}

// Tweens and actions set these by name; a value set so is drawn like one set by a call.
TEST_F(GraphicTest, ColorAndFillAmountAreSetByName)
{
    auto* image = MakeGraphic<Image>("Image", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {}});
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    Step();
    rttr::instance instance(*image);
    const rttr::type type = rttr::type::get(*image);

    ASSERT_TRUE(type.get_property("color").set_value(instance, Color(0, 1, 0, 0.5f)));
    ASSERT_TRUE(type.get_property("fillAmount").set_value(instance, 0.25f));
    EXPECT_EQ(image->color(), Color(0, 1, 0, 0.5f));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    Step();
    const CanvasDraw* draw = DrawOf(*image);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->mesh->colors().front(), Color(Color32(Color(0, 1, 0, 0.5f))));
    EXPECT_FLOAT_EQ(draw->mesh->vertices()[2].x, -5.0f + 2.5f) << "a quarter of the width is uncovered";

    struct Case {
        float set;
        float read;
    };
    for (const Case c : {Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
        ASSERT_TRUE(type.get_property("fillAmount").set_value(instance, c.set));
        EXPECT_EQ(type.get_property("fillAmount").get_value(instance).get_value<float>(), c.read) << c.set;
    }
}

} // namespace
