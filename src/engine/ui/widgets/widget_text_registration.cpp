/*
 * Publishes the text widgets to the reflection system: fonts and their symbols, labels, input
 * fields and pop-up lists. Each type is described by a Class or Enum call that ties string names
 * to members, and the widget classes and the font are then also registered as handle types. The
 * block runs during static initialization, so nothing has to call it. Two OnClick methods are
 * published next to the fields, which lets a click handler be found by its name.
 */
#include "engine/core/handle_types.h"
#include "engine/reflection/registration.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/pop_up_list.h"
#include "engine/ui/widgets/pop_up_list_entry.h"
#include "engine/ui/widgets/widget_font.h"
#include "engine/ui/widgets/widget_input_field.h"

// RTTR allows this macro once in a source file, so further text widgets belong inside this block.
// The published names drop the members' trailing underscore, and two differ further: fontName_ is
// published as "font" and encoding_ as "supportEncoding", so search for the string as well as the
// member when changing either. WidgetFontSymbol is the one class here without a HandleTypes
// registration. PopUpListEntry publishes its OnClick and no fields, so nothing else of it can be
// reached by name through this block.
RTTR_REGISTRATION
{
    using namespace Engine::Widgets;
    using Engine::Reflection::Class;
    using Engine::Reflection::Enum;

    Class<WidgetFontSymbol>("Engine.Widgets.WidgetFontSymbol")
        .Field("sequence", &WidgetFontSymbol::sequence)
        .Field("spriteName", &WidgetFontSymbol::spriteName);
    Class<WidgetFont>("Engine.Widgets.WidgetFont")
        .Field("font", &WidgetFont::fontName_)
        .Field("size", &WidgetFont::size_)
        .Field("atlas", &WidgetFont::atlas_)
        .Field("symbols", &WidgetFont::symbols_)
        .Field("replacement", &WidgetFont::replacement_);
    Engine::HandleTypes::Register<WidgetFont>();

    Enum<LabelAlignment>("Engine.Widgets.LabelAlignment", {{"Left", LabelAlignment::Left},
                                                           {"Center", LabelAlignment::Center},
                                                           {"Right", LabelAlignment::Right}});
    Enum<LabelOverflow>("Engine.Widgets.LabelOverflow", {{"ShrinkContent", LabelOverflow::ShrinkContent},
                                                         {"ClampContent", LabelOverflow::ClampContent},
                                                         {"ResizeFreely", LabelOverflow::ResizeFreely},
                                                         {"ResizeHeight", LabelOverflow::ResizeHeight}});
    Class<Label>("Engine.Widgets.Label")
        .Field("text", &Label::text_)
        .Field("font", &Label::font_)
        .Field("fontSize", &Label::fontSize_)
        .Field("alignment", &Label::alignment_)
        .Field("overflow", &Label::overflow_)
        .Field("supportEncoding", &Label::encoding_)
        .Field("spacingY", &Label::spacingY_);
    Engine::HandleTypes::Register<Label>();

    Class<WidgetInputField>("Engine.Widgets.WidgetInputField")
        .Field("label", &WidgetInputField::label_)
        .Field("defaultText", &WidgetInputField::defaultText_);
    Engine::HandleTypes::Register<WidgetInputField>();

    Class<PopUpList>("Engine.Widgets.PopUpList")
        .Field("items", &PopUpList::items)
        .Field("value", &PopUpList::value_)
        .Field("label", &PopUpList::label_)
        .Field("font", &PopUpList::font)
        .Field("fontSize", &PopUpList::fontSize)
        .Field("padding", &PopUpList::padding)
        .Method("OnClick", &PopUpList::OnClick);
    Engine::HandleTypes::Register<PopUpList>();
    Class<PopUpListEntry>("Engine.Widgets.PopUpListEntry").Method("OnClick", &PopUpListEntry::OnClick);
    Engine::HandleTypes::Register<PopUpListEntry>();
}
