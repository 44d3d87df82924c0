/*
 * Fills the geometry of the texture and sprite widgets and checks positions, uvs and colours of
 * single vertices. Each test sets up a widget, calls FillGeometry and reads the result through
 * Vertex; after a change of settings the geometry has to be filled again before it is read. Both
 * widgets have their pivot at the lower left, so the expected coordinates start at 0 and equal the
 * distances along the rectangle.
 */
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/sprite_2d_widget.h"
#include "engine/ui/widgets/texture_widget.h"
#include "engine/ui/widgets/widget_fixture.h"

#include <gtest/gtest.h>

using Engine::ImageType;
using Engine::UIVertex;
using Engine::Widgets::Sprite2DWidget;
using Engine::Widgets::TextureWidget;
using Engine::Widgets::WidgetPivot;

namespace {

class DrawingWidgetTest : public WidgetTest::WidgetFixture {
protected:
    // Returns a copy of one vertex. The tests assert the vertex count first, so that a missing
    // vertex ends the test there and not in confusing values here.
    static UIVertex Vertex(const Engine::Widgets::Widget& widget, int i)
    {
        UIVertex vertex;
        widget.geometry().PopulateUIVertex(vertex, i);
        return vertex;
    }
};

TEST_F(DrawingWidgetTest, TextureWidgetLaysItsUvRectangleOverItsRectangle)
{
    auto* widget = MakeWidget<TextureWidget>("Photo", nullptr, 40, 20, {}, WidgetPivot::BottomLeft);
    Engine::Texture2D* texture = Engine::Texture2D::Create(8, 8);
    widget->SetMainTexture(texture);
    widget->SetUvRect({0.25f, 0.5f, 0.5f, 0.5f});
    widget->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    widget->FillGeometry();

    ASSERT_EQ(widget->geometry().currentVertCount(), 4);
    EXPECT_FLOAT_EQ(Vertex(*widget, 0).position.x, 0.0f);
    EXPECT_FLOAT_EQ(Vertex(*widget, 2).position.x, 40.0f);
    EXPECT_FLOAT_EQ(Vertex(*widget, 2).position.y, 20.0f);
    EXPECT_FLOAT_EQ(Vertex(*widget, 0).uv0.x, 0.25f);
    // The upper edge of the uv rectangle: 0.5 + 0.5 = 1. Vertex 2 is the corner opposite vertex 0.
    EXPECT_FLOAT_EQ(Vertex(*widget, 2).uv0.y, 1.0f);
    EXPECT_EQ(Vertex(*widget, 0).color, (Engine::Color32{255, 0, 0, 255}));

    // The panel draws it with its texture.
    auto* panel = widget->sceneObject()->AddComponent<Engine::Widgets::Panel>();
    const auto draws = panel->BuildDrawCalls();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture.Get(), texture);
}

TEST_F(DrawingWidgetTest, Sprite2DWidgetDrawsItsSpriteByDrawTypeOnePixelToOneUnit)
{
    Engine::Texture2D* texture = Engine::Texture2D::Create(64, 64);
    // 100 pixels per unit, the engine's default: still one sprite pixel to one UI unit.
    Engine::Sprite* sprite = Engine::Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100.0f, {4, 6, 8, 10});
    auto* widget = MakeWidget<Sprite2DWidget>("Button", nullptr, 100, 50, {}, WidgetPivot::BottomLeft);
    widget->SetSprite(sprite);
    EXPECT_EQ(widget->spriteRect(), (Engine::Rect{0, 0, 32, 32}));
    EXPECT_EQ(widget->mainTexture(), texture);

    Engine::ImageSettings settings;
    settings.type = ImageType::Sliced;
    widget->SetSettings(settings);
    widget->FillGeometry();
    // Three by three quads of four vertices each.
    ASSERT_EQ(widget->geometry().currentVertCount(), 36);
    // The lower left corner quad keeps the border's size: 4 wide, 6 high.
    EXPECT_FLOAT_EQ(Vertex(*widget, 2).position.x, 4.0f);
    // The border differs on all four sides, so a mix-up of sides would give another number.
    EXPECT_FLOAT_EQ(Vertex(*widget, 2).position.y, 6.0f);

    settings.type = ImageType::Filled;
    settings.fillMethod = Engine::FillMethod::Horizontal;
    // A quarter of the width of 100 puts the right edge of the one remaining quad at 25.
    settings.fillAmount = 0.25f;
    widget->SetSettings(settings);
    widget->FillGeometry();
    ASSERT_EQ(widget->geometry().currentVertCount(), 4);
    EXPECT_FLOAT_EQ(Vertex(*widget, 2).position.x, 25.0f);

    // Without a sprite the border falls back to zero, and the widget reports the change so that it
    // can be filled again.
    widget->SetSprite(nullptr);
    EXPECT_TRUE(widget->hasChanged());
    EXPECT_EQ(widget->border(), Engine::Vector4::zero);
}

} // namespace
