/*
 * Checks how panels turn the widgets beneath them into canvas draws: which widgets a panel takes,
 * in what order, and with what clip region and alpha. Panels and widgets are built in code on
 * scene objects, then either one panel is asked for its own draws or the canvas phase gathers a
 * frame's list from several. Draws are compared by renderer name, so the widget names given in a
 * test are what its expected lists spell out.
 */
#include "engine/core/log.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas_render_phase.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/ui_root.h"
#include "engine/ui/widgets/widget_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Engine::Widgets::Panel;
using Engine::Widgets::Widget;
using WidgetTest::QuadWidget;

namespace {

class PanelTest : public WidgetTest::WidgetFixture {
protected:
    // A null parent leaves the panel's object without one; otherwise the object is hung under the
    // parent before the panel component is added.
    Panel* MakePanel(const std::string& name, Engine::Transform* parent)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (parent)
            object->SetParent(parent->sceneObject(), false);
        return object->AddComponent<Panel>();
    }

    // Keeps the list order, so one comparison catches a wrong order, a missing draw and an extra
    // one.
    static std::vector<std::string> Names(const std::vector<Engine::CanvasDraw>& draws)
    {
        std::vector<std::string> names;
        for (const Engine::CanvasDraw& draw : draws)
            names.push_back(draw.renderer->name());
        return names;
    }
};

TEST_F(PanelTest, DrawsItsWidgetsByDepthUpToTheNextPanelWithItsClipRegionAndAlphaChain)
{
    Panel* outer = MakePanel("Outer", nullptr);
    outer->SetAlpha(0.5f);
    outer->clipping = true;
    outer->baseClipRegion = {10.0f, 20.0f, 400.0f, 300.0f};
    outer->clipOffset = {5.0f, 0.0f};
    outer->sortingOrder = 3;
    MakeWidget<QuadWidget>("A", outer->transform(), 10, 10)->SetDepth(2);
    Widget* group = MakeWidget("Group", outer->transform(), 10, 10); // draws nothing
    // B hangs under Group, but its nearest panel is Outer, so Outer draws it. The lowest depth
    // goes first; A and C tie at 2 and stay in the order they were made.
    MakeWidget<QuadWidget>("B", group->transform(), 10, 10)->SetDepth(-1);
    MakeWidget<QuadWidget>("C", outer->transform(), 10, 10)->SetDepth(2);
    MakeWidget<QuadWidget>("Off", outer->transform(), 10, 10)->sceneObject()->SetActive(false);
    Panel* inner = MakePanel("Inner", group->transform());
    inner->SetAlpha(0.8f);
    // D's nearest panel is Inner, so its depth of -5 counts within Inner's draws and does not put
    // it ahead of B.
    QuadWidget* d = MakeWidget<QuadWidget>("D", inner->transform(), 10, 10);
    d->SetDepth(-5);
    d->SetAlpha(0.5f);

    const std::vector<Engine::CanvasDraw> draws = outer->BuildDrawCalls();
    EXPECT_EQ(Names(draws), (std::vector<std::string>{"B", "A", "C"}));
    for (const Engine::CanvasDraw& draw : draws) {
        EXPECT_TRUE(draw.clipping);
        // The region is given by its centre, the clip rect by its minimum corner: 10 + 5 - 400 / 2
        // = -185 and 20 + 0 - 300 / 2 = -130.
        EXPECT_FLOAT_EQ(draw.clipRect.x, -185.0f);
        EXPECT_FLOAT_EQ(draw.clipRect.y, -130.0f);
        EXPECT_FLOAT_EQ(draw.clipRect.width, 400.0f);
        EXPECT_FLOAT_EQ(draw.clipRect.height, 300.0f);
        EXPECT_FLOAT_EQ(draw.color.a, 0.5f);
        EXPECT_EQ(draw.sortingOrder, 3);
        EXPECT_EQ(draw.canvas.Get(), outer);
        ASSERT_TRUE(draw.mesh);
    }

    const std::vector<Engine::CanvasDraw> innerDraws = inner->BuildDrawCalls();
    ASSERT_EQ(Names(innerDraws), std::vector<std::string>{"D"});
    // Outer's clipping is not handed down to a panel nested in it, but its alpha is: 0.5 x 0.8 =
    // 0.4 inherited, and D's own 0.5 makes that 0.2.
    EXPECT_FALSE(innerDraws[0].clipping);
    EXPECT_FLOAT_EQ(innerDraws[0].inheritedAlpha, 0.4f);
    EXPECT_FLOAT_EQ(innerDraws[0].color.a, 0.2f);
}

TEST_F(PanelTest, WithoutClippingTheRegionIsTheScreenInUiUnits)
{
    Engine::Screen::SetResolution(1280, 720);
    Engine::SceneObject* rootObject = Engine::SceneObject::Create("UI Root");
    auto* root = rootObject->AddComponent<Engine::Widgets::UiRoot>();
    root->scalingStyle = Engine::Widgets::UiRootScaling::Constrained;
    root->manualHeight = 1080;
    Panel* panel = MakePanel("Panel", rootObject->transform());
    panel->clipOffset = {50.0f, 0.0f};

    const Engine::Vector4 region = panel->finalClipRegion();
    // Without clipping the offset of 50 is left out; once the panel clips, the centre becomes 10 +
    // 50 = 60.
    EXPECT_FLOAT_EQ(region.x, 0.0f);
    // The root fixes the height at 1080 units and the width follows the screen's shape: 1280 x
    // 1080 / 720 = 1920.
    EXPECT_FLOAT_EQ(region.z, 1920.0f);
    EXPECT_FLOAT_EQ(region.w, 1080.0f);

    panel->clipping = true;
    panel->baseClipRegion = {10.0f, 20.0f, 400.0f, 300.0f};
    EXPECT_FLOAT_EQ(panel->finalClipRegion().x, 60.0f);
}

TEST_F(PanelTest, AlphaStaysWithinZeroAndOneAndRefusesAnUndefinedValue)
{
    Panel* panel = MakePanel("Panel", nullptr);
    panel->SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
    panel->SetAlpha(-0.5f);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);
    // NaN compares false with either bound, so a plain clamp could let it through. The value
    // expected afterwards is the previous alpha, 0.
    panel->SetAlpha(std::nanf(""));
    EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Panel 'Panel' got an undefined alpha; it keeps its alpha"));
}

TEST_F(PanelTest, EnabledPanelsJoinTheFrameDrawListBySortingThenDepth)
{
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("UI Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // The mask holds layer 5 alone, so among the panels below just the one named Camera is given
    // this camera.
    camera->cullingMask = 1 << 5;
    struct Spec {
        const char* name;
        int layer, order, depth;
    };
    const Spec specs[] = {{"Late", 0, 2, 0}, {"Deep", 0, 1, 9}, {"Shallow", 0, 1, 1}, {"Camera", 5, 7, 0}, {"Off", 0, 0, 0}};
    for (const Spec& spec : specs) {
        Panel* panel = MakePanel(std::string(spec.name) + " Panel", nullptr);
        panel->sceneObject()->SetLayer(spec.layer);
        panel->sortingOrder = spec.order;
        panel->depth = spec.depth;
        MakeWidget<QuadWidget>(spec.name, panel->transform(), 10, 10);
        if (std::string(spec.name) == "Off")
            panel->SetEnabled(false);
    }

    const Engine::CanvasDrawList list = Engine::CanvasRenderPhase::BuildDrawList();
    // Camera leads although its sorting order 7 is the highest, so the order decides among the
    // draws without a camera: Shallow and Deep tie at 1 and go by depth, 1 before 9, then Late at
    // 2. Off has the lowest order but its panel is disabled.
    EXPECT_EQ(Names(list.draws), (std::vector<std::string>{"Camera", "Shallow", "Deep", "Late"}));
    EXPECT_EQ(list.draws[0].camera.Get(), camera);
    EXPECT_FALSE(list.draws[1].camera);
}

} // namespace
