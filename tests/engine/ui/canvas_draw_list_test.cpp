/*
 * Checks what the render phase leaves in the recorder's draw list after a frame: which meshes are
 * drawn, in what order and with what state. The fixture builds small hierarchies, Step() runs a
 * frame, and the tests read the latest list back by mesh name. The last test watches the phase
 * from the inside instead: probes queued in the update registry write to a shared journal, whose
 * lines give the order of the notice, the layout stages and the graphic stages. An element has to
 * be queued before the step that is to serve it, or, for a graphic, during that step's layout.
 */
#include "ui_fixture.h"

#include "engine/core/sorting_layers.h"
#include "engine/core/time.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/canvas_draw_recorder.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_render_phase.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_update_registry.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class CanvasDrawListTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        // An overlay canvas on a 200 x 100 screen has its centre at (100, 50), which the expected
        // positions below rest on.
        Screen::SetResolution(200, 100);
        // A layer's place in this list is its index and its rank: Default is 0 and Front is 1, so
        // Front draws after Default whatever the sorting orders say.
        SortingLayers::SetNames({"Default", "Front"});
    }
    // The names are static state that outlives the test, so they are put back for whichever test
    // runs next.
    void TearDown() override { SortingLayers::ResetToDefaults(); }

    Canvas* MakeCanvas(const std::string& name, Transform* parent = nullptr, int order = 0)
    {
        auto* canvas = MakeRect(name, parent)->sceneObject()->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        return canvas;
    }
    Canvas* MakeCameraCanvas(const std::string& name, Camera* camera)
    {
        Canvas* canvas = MakeCanvas(name);
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        return canvas;
    }
    Camera* MakeCamera(const std::string& name, float depth)
    {
        auto* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    }
    // A UI object whose renderer draws a mesh of its own name.
    CanvasRenderer* MakeDrawn(const std::string& name, Transform* parent)
    {
        auto* renderer = MakeRect(name, parent)->sceneObject()->AddComponent<CanvasRenderer>();
        auto* mesh = DataAsset::Create<Mesh>();
        // MeshNames and DrawOf know a draw by this name alone, so names must differ within a test.
        mesh->SetName(name);
        renderer->SetMesh(mesh);
        return renderer;
    }
    // The tests call this again after a further Step() instead of holding the reference, or a
    // pointer from DrawOf, across it.
    static const CanvasDrawList& Latest() { return CanvasRenderPhase::recorder()->latest(); }
    // A draw without a mesh shows as "?", so it upsets the comparison instead of being passed
    // over.
    static std::vector<std::string> MeshNames(const CanvasDrawList& list)
    {
        std::vector<std::string> names;
        for (const CanvasDraw& draw : list.draws)
            names.push_back(draw.mesh ? draw.mesh->name() : "?");
        return names;
    }
    // Gives the first draw with that mesh, or null when the frame recorded none.
    static const CanvasDraw* DrawOf(const CanvasDrawList& list, const std::string& mesh)
    {
        for (const CanvasDraw& draw : list.draws)
            if (draw.mesh && draw.mesh->name() == mesh)
                return &draw;
        return nullptr;
    }
};

// The camera canvases come first, D at depth -1 and then C at 0. The overlays in Default follow by
// order, N at -10, B at 1 and A at 5. E comes last in spite of its order of -100, because the
// layer is compared before the order.
TEST_F(CanvasDrawListTest, TheFramesDrawListHoldsTheCanvasesMeshesInSortingOrder)
{
    Camera* nearCamera = MakeCamera("Near", 0);
    Camera* farCamera = MakeCamera("Far", -1);
    Camera* offCamera = MakeCamera("Off", -5);
    // A canvas whose camera is disabled is not drawn at all, so F1 must be missing from the list;
    // it does not turn into an overlay.
    offCamera->SetEnabled(false);

    Canvas* a = MakeCanvas("A", nullptr, 5);
    MakeDrawn("A1", a->transform());
    Canvas* overriding = MakeCanvas("N", a->transform(), -10);
    // With the override N sorts by its own -10 and leaves A's run of draws, although it stays A's
    // child.
    overriding->overrideSorting = true;
    MakeDrawn("N1", overriding->transform());
    Canvas* nested = MakeCanvas("M", a->transform(), 100); // draws in A's place
    MakeDrawn("M1", nested->transform());
    MakeDrawn("A2", a->transform());

    Canvas* b = MakeCanvas("B", nullptr, 1);
    MakeDrawn("B1", b->transform());
    // An inactive object, a renderer under a disabled nested canvas and, further down, one with no
    // canvas above it must all stay out of the list.
    MakeDrawn("Hidden", b->transform())->sceneObject()->SetActive(false);
    Canvas* off = MakeCanvas("Off", b->transform());
    MakeDrawn("UnderOff", off->transform());
    off->SetEnabled(false);

    Canvas* front = MakeCanvas("E", nullptr, -100);
    front->sortingLayerName = "Front";
    MakeDrawn("E1", front->transform());

    MakeDrawn("C1", MakeCameraCanvas("C", nearCamera)->transform());
    MakeDrawn("D1", MakeCameraCanvas("D", farCamera)->transform());
    MakeDrawn("F1", MakeCameraCanvas("F", offCamera)->transform());
    MakeDrawn("Loose", MakeRect("NoCanvas", nullptr));

    Step();
    const CanvasDrawList& list = Latest();
    // The frame stamp shows that the list was recorded by this step.
    EXPECT_EQ(list.frame, Time::frameCount());
    // Cameras by depth, then the overlays by layer and order; hierarchy order inside a canvas.
    EXPECT_THAT(MeshNames(list), ElementsAre("D1", "C1", "N1", "B1", "A1", "M1", "A2", "E1"));
    EXPECT_EQ(DrawOf(list, "C1")->camera.Get(), nearCamera);
    EXPECT_EQ(DrawOf(list, "A1")->camera.Get(), nullptr);
    // A nested canvas without the override is recorded under the canvas it sorts with, so M1 names
    // A, while N1 names its own canvas.
    EXPECT_EQ(DrawOf(list, "M1")->canvas.Get(), a);
    EXPECT_EQ(DrawOf(list, "N1")->canvas.Get(), overriding);
    EXPECT_EQ(DrawOf(list, "E1")->sortingLayer, 1);
    EXPECT_EQ(log_.Count(LogType::Warning), 0);

    // A sibling moved to the end draws last in its canvas.
    a->transform()->GetChild(0)->sceneObject()->SetAsLastSibling();
    // A's children go from A1, N, M, A2 to N, M, A2, A1. N1 keeps its place in the list, since N
    // does not sort with A.
    Step();
    EXPECT_THAT(MeshNames(Latest()), ElementsAre("D1", "C1", "N1", "B1", "M1", "A2", "A1", "E1"));
}

TEST_F(CanvasDrawListTest, EachDrawCarriesItsTextureMaterialClipRectangleAndGroupAlpha)
{
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->sceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* panel = MakeRect("Panel", canvas->transform());
    panel->sceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.4f);
    CanvasRenderer* tinted = MakeDrawn("Tinted", panel);
    tinted->SetColor({1, 0, 0, 0.5f});
    auto* texture = DataAsset::Create<Texture2D>();
    auto* material = DataAsset::Create<Material>();
    tinted->SetTexture(texture);
    tinted->SetMaterial(material);
    // The renderer is moved to (3, 4) below, yet the draw must carry this rectangle unchanged.
    tinted->EnableRectClipping({-50, -20, 100, 40});
    RectTransform* apart = MakeRect("Apart", panel);
    auto* own = apart->sceneObject()->AddComponent<CanvasGroup>();
    own->SetAlpha(0.8f);
    // This cuts the product of alphas short, so Solo gets 0.8 and not 0.8 * 0.4 * 0.5 = 0.16.
    own->SetIgnoreParentGroups(true);
    MakeDrawn("Solo", apart);
    tinted->transform()->SetLocalPosition({3, 4, 0});

    Step();
    const CanvasDraw* draw = DrawOf(Latest(), "Tinted");
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->texture.Get(), texture);
    EXPECT_EQ(draw->material.Get(), material);
    EXPECT_TRUE(draw->clipping);
    EXPECT_EQ(draw->clipRect, Rect(-50, -20, 100, 40));
    // Group alphas multiply down the hierarchy: 0.5 * 0.4 = 0.2. The renderer's own alpha of 0.5
    // then makes the drawn alpha 0.1, while red stays at 1.
    EXPECT_FLOAT_EQ(draw->inheritedAlpha, 0.2f);
    EXPECT_FLOAT_EQ(draw->color.a, 0.1f);
    EXPECT_FLOAT_EQ(draw->color.r, 1.0f);
    // The overlay's world is the screen: the canvas centre is at (100, 50).
    EXPECT_TRUE(MathTest::Near(draw->localToWorld.MultiplyPoint3x4(Vector3::zero), {103, 54, 0}));
    EXPECT_FLOAT_EQ(DrawOf(Latest(), "Solo")->inheritedAlpha, 0.8f);
    EXPECT_FALSE(DrawOf(Latest(), "Solo")->clipping);

    tinted->DisableRectClipping();
    // A disabled group neither multiplies nor blocks, so Solo falls back to the 0.2 of the two
    // groups above it.
    own->SetEnabled(false);
    Step();
    EXPECT_FALSE(DrawOf(Latest(), "Tinted")->clipping);
    EXPECT_FLOAT_EQ(DrawOf(Latest(), "Solo")->inheritedAlpha, 0.2f);
}

TEST_F(CanvasDrawListTest, AnUnknownSortingLayerDrawsInDefaultWithOneWarning)
{
    Canvas* canvas = MakeCanvas("Canvas", nullptr, 2);
    canvas->sortingLayerName = "Nowhere";
    MakeDrawn("Lost", canvas->transform());
    // Three frames show that the unknown name is reported once and not once a frame.
    Frames(3);
    EXPECT_EQ(DrawOf(Latest(), "Lost")->sortingLayer, 0);
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Sorting layer 'Nowhere' is not defined"));
}

// The probes and the render notice write to this one list, so it shows how their calls interleave.
// It has to be cleared before each stretch that is compared.
std::vector<std::string>& Journal() { return TestSupport::Journal(); }

// The enum's value is the index, so the names must stay in the order of CanvasUpdate and a new
// stage needs a name here.
const char* StageName(CanvasUpdate stage)
{
    static const char* const names[] = {"Prelayout", "Layout", "PostLayout", "PreRender", "LatePreRender"};
    return names[static_cast<int>(stage)];
}

// Writes a line for each call it gets and then runs the test's hook, if one is set, so a line
// stands before anything the hook causes.
class RebuildProbe : public Component, public CanvasElement {
    RTTR_ENABLE(Component)
public:
    std::function<void(CanvasUpdate)> onRebuild;
    void Rebuild(CanvasUpdate stage) override
    {
        Journal().push_back(sceneObject()->name() + " " + StageName(stage));
        if (onRebuild)
            onRebuild(stage);
    }
    void LayoutComplete() override { Journal().push_back(sceneObject()->name() + " layout done"); }
    void GraphicUpdateComplete() override { Journal().push_back(sceneObject()->name() + " graphic done"); }
};

TEST_F(CanvasDrawListTest, TheRenderPhaseNoticesThenRebuildsLayoutsThenGraphicsThenDraws)
{
    Journal().clear();
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* outer = MakeRect("Outer", canvas->transform());
    auto* inner = MakeRect("Inner", outer)->sceneObject()->AddComponent<RebuildProbe>();
    auto* outerProbe = outer->sceneObject()->AddComponent<RebuildProbe>();
    auto* graphic = inner->sceneObject()->AddComponent<CanvasRenderer>();
    auto* mesh = DataAsset::Create<Mesh>();
    mesh->SetName("Rebuilt");
    // The inner element asks for its graphic during the layout: it is rebuilt in this frame.
    inner->onRebuild = [inner](CanvasUpdate stage) {
        if (stage == CanvasUpdate::Layout)
            CanvasUpdateRegistry::RegisterForGraphicRebuild(inner);
    };
    ScopedCallbackToken token = CanvasRenderPhase::willRenderCanvases().Subscribe([] { Journal().push_back("will render"); });

    Step(); // nothing queued yet
    // The notice goes out even when both queues are empty.
    EXPECT_THAT(Journal(), ElementsAre("will render"));
    Journal().clear();

    // Inner is queued before its parent, yet Outer comes first in the journal: layouts are served
    // from the top of the hierarchy down, not in the order of asking.
    EXPECT_TRUE(CanvasUpdateRegistry::RegisterForLayoutRebuild(inner));
    EXPECT_TRUE(CanvasUpdateRegistry::RegisterForLayoutRebuild(outerProbe));
    EXPECT_TRUE(CanvasUpdateRegistry::RegisterForLayoutRebuild(inner)); // once however often asked
    // A CanvasRenderer is a component but no CanvasElement, so it is refused with false and an
    // error and never queued.
    EXPECT_FALSE(CanvasUpdateRegistry::RegisterForLayoutRebuild(graphic));
    EXPECT_TRUE(log_.Contains(LogType::Error, "is no canvas element"));
    // The graphic sets its mesh when it is rebuilt, and the frame draws it.
    inner->onRebuild = [inner, graphic, mesh](CanvasUpdate stage) {
        if (stage == CanvasUpdate::Layout)
            CanvasUpdateRegistry::RegisterForGraphicRebuild(inner);
        if (stage == CanvasUpdate::PreRender)
            graphic->SetMesh(mesh);
    };
    Step();
    // A stage runs over the whole layout queue before the next one begins, and the graphics start
    // after the layouts are reported done. That is why Inner can queue its graphic in Layout, set
    // the mesh in PreRender and still have it drawn in this frame.
    EXPECT_THAT(Journal(), ElementsAre("will render", "Outer Prelayout", "Inner Prelayout", "Outer Layout", "Inner Layout",
                                       "Outer PostLayout", "Inner PostLayout", "Outer layout done", "Inner layout done",
                                       "Inner PreRender", "Inner LatePreRender", "Inner graphic done"));
    EXPECT_THAT(MeshNames(Latest()), ElementsAre("Rebuilt"));

    // Rebuilt once: the next frame only notices.
    Journal().clear();
    Step();
    EXPECT_THAT(Journal(), ElementsAre("will render"));

    // A destroyed element is skipped.
    CanvasUpdateRegistry::RegisterForGraphicRebuild(inner);
    // The element is destroyed while it is still queued, so the registry has to drop it without
    // calling it.
    Object::DestroyImmediate(inner);
    Journal().clear();
    Step();
    EXPECT_THAT(Journal(), ElementsAre("will render"));
}

} // namespace
