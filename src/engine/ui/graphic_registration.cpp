/*
 * Gives reflection the names of the UI graphics, of their settings and of the two enums an image
 * uses, during static initialization, when RTTR runs its registration blocks. Each Property pairs
 * a getter with its setter, so a write by name goes through the same limits and dirty marking as a
 * direct call: a fillAmount of 1.5 set by name reaches Image::SetFillAmount and is stored as 1.
 * Every class named here is then registered with HandleTypes as well, one call for each.
 */
#include "engine/reflection/registration.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_text.h"

// The strings are the keys for lookups by name, so changing one still compiles but breaks whatever
// asks for the old name. raycastTarget is the one Field: a write goes straight to the member and
// runs no setter. A setting whose change must rebuild the graphic therefore has to be a Property.
// A new value of ImageType or FillMethod needs its own pair here to have a name, and a new graphic
// class needs both a Class entry and a HandleTypes line to match the others.
RTTR_REGISTRATION
{
    using namespace Engine;
    using Engine::Reflection::Class;
    using Engine::Reflection::Enum;
    // Properties, so that a value set by name (a tween's, an action's) marks the graphic for
    // its rebuild as a call would.
    Class<Graphic>("Engine.Graphic")
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::raycastTarget);
    Class<MaskableGraphic>("Engine.MaskableGraphic")
        .Property("maskable", &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable);

    Enum<ImageType>("Engine.ImageType", {{"Simple", ImageType::Simple},
                                         {"Sliced", ImageType::Sliced},
                                         {"Tiled", ImageType::Tiled},
                                         {"Filled", ImageType::Filled}});
    Enum<FillMethod>("Engine.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                           {"Vertical", FillMethod::Vertical},
                                           {"Radial90", FillMethod::Radial90},
                                           {"Radial180", FillMethod::Radial180},
                                           {"Radial360", FillMethod::Radial360}});
    Class<Image>("Engine.Image")
        .Property("type", &Image::type, &Image::SetType)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin);
    Class<RawImage>("Engine.RawImage")
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);
    Class<UIText>("Engine.UIText")
        .Property("text", &UIText::text, &UIText::SetText)
        .Property("fontName", &UIText::fontName, &UIText::SetFontName)
        .Property("fontSize", &UIText::fontSize, &UIText::SetFontSize)
        .Property("fontStyle", &UIText::fontStyle, &UIText::SetFontStyle)
        .Property("lineSpacing", &UIText::lineSpacing, &UIText::SetLineSpacing)
        .Property("alignment", &UIText::alignment, &UIText::SetAlignment)
        .Property("horizontalOverflow", &UIText::horizontalOverflow, &UIText::SetHorizontalOverflow)
        .Property("verticalOverflow", &UIText::verticalOverflow, &UIText::SetVerticalOverflow)
        .Property("supportRichText", &UIText::supportRichText, &UIText::SetSupportRichText)
        .Property("resizeTextForBestFit", &UIText::resizeTextForBestFit, &UIText::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &UIText::resizeTextMinSize, &UIText::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &UIText::resizeTextMaxSize, &UIText::SetResizeTextMaxSize);
    Class<InputField>("Engine.InputField")
        .Property("text", &InputField::text, &InputField::SetText);
    Class<RectMask>("Engine.RectMask");
    HandleTypes::Register<Graphic>();
    HandleTypes::Register<MaskableGraphic>();
    HandleTypes::Register<Image>();
    HandleTypes::Register<RawImage>();
    HandleTypes::Register<UIText>();
    HandleTypes::Register<InputField>();
    HandleTypes::Register<RectMask>();
}
