/*
 * Checks three transitions that drive a panel's alpha, a widget's colour and an object's position,
 * through the same cycle: TweenOut to the hidden end, time advanced by hand, then TweenIn back to
 * the shown end. The fixture template puts the transition on an inactive object and wakes it once
 * its fields are set, so a test supplies only the object and the authored values. The slide tests
 * also need a UI root and a fixed screen size, because the offset is worked out from both. A
 * missing widget, a missing root and an unknown direction are expected to leave an entry in the
 * log.
 */
#include "ui/framework/widgets/transition/panel_alpha_transition.h"
#include "ui/framework/widgets/transition/position_screen_transition.h"
#include "ui/framework/widgets/transition/widget_color_transition.h"
#include "ui/framework/window/window_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/sprite_widget.h"
#include "engine/ui/widgets/ui_root.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Qor::UI::Transition::AbstractTransition;
using namespace Qor::Legacy::WidgetExtensions::UI::Transition;

class WidgetTransitionsTest : public WindowTests::WindowTest {
protected:
    // A UI root of active height 720 on a 1920 x 1080 screen.
    Engine::SceneObject* Root()
    {
        // The resolution fixes the 16:9 aspect that turns the root's height of 720 into a width of
        // 1280, which the slide cases expect.
        Engine::Screen::SetResolution(1920, 1080);
        Engine::SceneObject* object = Object("UI Root");
        auto* root = object->AddComponent<Engine::Widgets::UiRoot>();
        root->scalingStyle = Engine::Widgets::UiRootScaling::Constrained;
        root->manualHeight = 720;
        return object;
    }
    // Authored while inactive, shown while it waits, so it starts at its shown end.
    template <class T>
    T* Transition(Engine::SceneObject* object, std::function<void(T&)> author = nullptr)
    {
        object->SetActive(false);
        auto* transition = object->AddComponent<T>();
        transition->type = AbstractTransition::Out;
        // The author callback has to run before the object wakes, so that the transition starts
        // with the values the test gave it. An empty std::function is skipped.
        if (author)
            author(*transition);
        object->SetActive(true);
        return transition;
    }
};

TEST_F(WidgetTransitionsTest, APanelFadesToItsAlphaAndBack)
{
    Engine::SceneObject* object = Object("Panel");
    auto* panel = object->AddComponent<Engine::Widgets::Panel>();
    auto* fade = Transition<PanelAlphaTransition>(object, [](PanelAlphaTransition& t) { t.alpha = 0.25f; });
    fade->TweenOut(-1.0f, nullptr, nullptr);
    // Half way from 1 to 0.25 is 1 - 0.75 x 0.5 = 0.625, which puts the whole fade at one second.
    Advance(0.5f);
    EXPECT_NEAR(panel->alpha(), 0.625f, 1e-4f);
    Advance(0.5f);
    EXPECT_NEAR(panel->alpha(), 0.25f, 1e-4f);
    fade->TweenIn(-1.0f, nullptr, nullptr);
    Advance(1.0f);
    EXPECT_NEAR(panel->alpha(), 1.0f, 1e-4f);
}

TEST_F(WidgetTransitionsTest, AWidgetOfAnyDrawingKindTintsToItsColourAndBack)
{
    Engine::SceneObject* object = Object("Sprite");
    auto* sprite = object->AddComponent<Engine::Widgets::SpriteWidget>();
    // White, set before the transition wakes, is the shown end that TweenIn must bring back.
    sprite->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    auto* tint = Transition<WidgetColorTransition>(object, [](WidgetColorTransition& t) {
        // Red, green and alpha move away from white. Blue is 1 at both ends, so checking it would
        // show nothing.
        t.color = {0.5f, 0.0f, 1.0f, 0.0f};
    });
    tint->TweenOut(-1.0f, nullptr, nullptr);
    Advance(1.0f);
    EXPECT_NEAR(sprite->color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->color().g, 0.0f, 1e-4f);
    EXPECT_NEAR(sprite->alpha(), 0.0f, 1e-4f);
    tint->TweenIn(-1.0f, nullptr, nullptr);
    Advance(1.0f);
    EXPECT_NEAR(sprite->color().g, 1.0f, 1e-4f);
    EXPECT_NEAR(sprite->alpha(), 1.0f, 1e-4f);
}

TEST_F(WidgetTransitionsTest, AMissingTargetOnlyWaitsOutItsTime)
{
    auto* tint = Transition<WidgetColorTransition>(Object("Empty"));
    bool completed = false;
    // The callback has to run even though there is nothing to tint, otherwise whoever waits for it
    // would wait for ever.
    tint->TweenOut(-1.0f, nullptr, [&](AbstractTransition&) { completed = true; });
    Advance(1.0f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(log_.Contains("WidgetColorTransition: the object Empty has no widget"));
}

// The offset is the hidden position minus the shown one, in UI units.
struct ScreenCase {
    ScreenDirection direction;
    Engine::Vector3 offset;
};

class PositionScreenTransitionTest : public WidgetTransitionsTest,
                                     public ::testing::WithParamInterface<ScreenCase> {};

// Sideways by the screen's width in UI units (1920 / 1080 x 720 = 1280), up and down by
// its height.
TEST_P(PositionScreenTransitionTest, SlidesByTheScreenInUiUnitsRelativeToItsShownPosition)
{
    const ScreenCase& c = GetParam();
    Engine::SceneObject* root = Root();
    Engine::SceneObject* object = Object("Menu", root);
    // A shown position away from the origin tells a relative slide from an absolute one: Left must
    // end at x = 100 - 1280 = -1180 and Up at y = 50 + 720 = 770.
    object->transform()->SetPosition({100.0f, 50.0f, 0.0f});
    auto* slide = Transition<PositionScreenTransition>(object, [&](PositionScreenTransition& t) {
        t.direction = c.direction;
    });
    slide->TweenOut(-1.0f, nullptr, nullptr);
    Advance(1.0f);
    const Engine::Vector3 hidden = object->transform()->position();
    EXPECT_NEAR(hidden.x, 100.0f + c.offset.x, 1e-2f);
    EXPECT_NEAR(hidden.y, 50.0f + c.offset.y, 1e-2f);
    slide->TweenIn(-1.0f, nullptr, nullptr);
    Advance(1.0f);
    EXPECT_NEAR(object->transform()->position().x, 100.0f, 1e-2f);
    EXPECT_NEAR(object->transform()->position().y, 50.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Directions, PositionScreenTransitionTest,
                         ::testing::Values(ScreenCase{ScreenDirection::Left, {-1280.0f, 0.0f, 0.0f}},
                                           ScreenCase{ScreenDirection::Right, {1280.0f, 0.0f, 0.0f}},
                                           ScreenCase{ScreenDirection::Up, {0.0f, 720.0f, 0.0f}},
                                           ScreenCase{ScreenDirection::Down, {0.0f, -720.0f, 0.0f}}));

TEST_F(WidgetTransitionsTest, AScreenSlideWithoutARootOrWithAnUnknownDirectionStaysPut)
{
    auto* loose = Transition<PositionScreenTransition>(Object("Loose"));
    EXPECT_EQ(loose->ScreenOffset(), Engine::Vector3::zero);
    EXPECT_TRUE(log_.Contains("has no UI root above it"));

    // With a root present this time, only the direction can be the cause of the zero offset.
    auto* odd = Transition<PositionScreenTransition>(
        Object("Odd", Root()), [](PositionScreenTransition& t) { t.direction = static_cast<ScreenDirection>(7); });
    EXPECT_EQ(odd->ScreenOffset(), Engine::Vector3::zero);
    EXPECT_TRUE(log_.Contains("the direction 7 is none it knows"));
}

} // namespace
