/*
 * Describes the widget types to the reflection system under fixed string names, so that code
 * without their headers can find them and read or write their members. Members given as properties
 * go through a getter and a setter, while those given as fields are reached directly. Component
 * types and the atlas are also registered as handle types, so that handles to them can be
 * reflected; the atlas sprite is plain data here and gets a class entry alone.
 */
#include "engine/core/handle_types.h"
#include "engine/reflection/registration.h"
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/sprite_2d_widget.h"
#include "engine/ui/widgets/sprite_widget.h"
#include "engine/ui/widgets/texture_widget.h"
#include "engine/ui/widgets/ui_root.h"
#include "engine/ui/widgets/widget.h"

// The body runs during static initialization, before main, so it must not rely on globals of other
// source files being ready. The strings are not checked against the members: renaming a member
// leaves its string as it was, and changing a string changes the name lookups must use. Keep a
// member with a setter as a property, since a direct write would skip what the setter does. A fill
// amount of 1.5 written through SetFillAmount, for instance, is stored as 1 and marks the widget
// as changed. Widget depth is such a property, whereas panel depth is a plain field with no setter
// to run.
RTTR_REGISTRATION
{
    using namespace Engine::Widgets;
    using Engine::Reflection::Class;
    using Engine::Reflection::Enum;
    Enum<WidgetPivot>("Engine.Widgets.WidgetPivot",
                      {{"TopLeft", WidgetPivot::TopLeft},
                       {"Top", WidgetPivot::Top},
                       {"TopRight", WidgetPivot::TopRight},
                       {"Left", WidgetPivot::Left},
                       {"Center", WidgetPivot::Center},
                       {"Right", WidgetPivot::Right},
                       {"BottomLeft", WidgetPivot::BottomLeft},
                       {"Bottom", WidgetPivot::Bottom},
                       {"BottomRight", WidgetPivot::BottomRight}});
    Class<Widget>("Engine.Widgets.Widget")
        .Property("pivot", &Widget::pivot, &Widget::SetPivot)
        .Property("width", &Widget::width, &Widget::SetWidth)
        .Property("height", &Widget::height, &Widget::SetHeight)
        .Property("color", &Widget::color, &Widget::SetColor)
        .Property("depth", &Widget::depth, &Widget::SetDepth);
    Engine::HandleTypes::Register<Widget>();

    Enum<UiRootScaling>("Engine.Widgets.UiRootScaling",
                        {{"Flexible", UiRootScaling::Flexible}, {"Constrained", UiRootScaling::Constrained}});
    Class<UiRoot>("Engine.Widgets.UiRoot")
        .Field("scalingStyle", &UiRoot::scalingStyle)
        .Field("manualHeight", &UiRoot::manualHeight)
        .Field("minimumHeight", &UiRoot::minimumHeight)
        .Field("maximumHeight", &UiRoot::maximumHeight);
    Engine::HandleTypes::Register<UiRoot>();

    Class<Panel>("Engine.Widgets.Panel")
        .Property("alpha", &Panel::alpha, &Panel::SetAlpha)
        .Field("depth", &Panel::depth)
        .Field("sortingLayerName", &Panel::sortingLayerName)
        .Field("sortingOrder", &Panel::sortingOrder)
        .Field("clipping", &Panel::clipping)
        .Field("baseClipRegion", &Panel::baseClipRegion)
        .Field("clipOffset", &Panel::clipOffset);
    Engine::HandleTypes::Register<Panel>();

    Class<AtlasSprite>("Engine.Widgets.AtlasSprite")
        .Field("name", &AtlasSprite::name)
        .Field("x", &AtlasSprite::x)
        .Field("y", &AtlasSprite::y)
        .Field("width", &AtlasSprite::width)
        .Field("height", &AtlasSprite::height)
        .Field("borderLeft", &AtlasSprite::borderLeft)
        .Field("borderRight", &AtlasSprite::borderRight)
        .Field("borderTop", &AtlasSprite::borderTop)
        .Field("borderBottom", &AtlasSprite::borderBottom)
        .Field("paddingLeft", &AtlasSprite::paddingLeft)
        .Field("paddingRight", &AtlasSprite::paddingRight)
        .Field("paddingTop", &AtlasSprite::paddingTop)
        .Field("paddingBottom", &AtlasSprite::paddingBottom);
    Class<Atlas>("Engine.Widgets.Atlas")
        .Field("texture", &Atlas::texture)
        .Field("pixelSize", &Atlas::pixelSize)
        .Field("sprites", &Atlas::sprites);
    Engine::HandleTypes::Register<Atlas>();

    Class<TextureWidget>("Engine.Widgets.TextureWidget")
        .Property("uvRect", &TextureWidget::uvRect, &TextureWidget::SetUvRect);
    Class<Sprite2DWidget>("Engine.Widgets.Sprite2DWidget");
    Engine::HandleTypes::Register<TextureWidget>();
    Engine::HandleTypes::Register<Sprite2DWidget>();

    Enum<SpriteDrawType>("Engine.Widgets.SpriteDrawType", {{"Simple", SpriteDrawType::Simple},
                                                           {"Sliced", SpriteDrawType::Sliced},
                                                           {"Tiled", SpriteDrawType::Tiled},
                                                           {"Filled", SpriteDrawType::Filled},
                                                           {"Advanced", SpriteDrawType::Advanced}});
    Class<SpriteWidget>("Engine.Widgets.SpriteWidget")
        .Property("spriteName", &SpriteWidget::spriteName, &SpriteWidget::SetSpriteName)
        .Property("type", &SpriteWidget::type, &SpriteWidget::SetType)
        .Property("fillAmount", &SpriteWidget::fillAmount, &SpriteWidget::SetFillAmount);
    Engine::HandleTypes::Register<SpriteWidget>();
}
