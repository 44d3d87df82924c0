/*
 * Registers the text and label components of the canvas with the reflection system during static
 * initialisation. ReferenceFont needs a second step besides its class entry, a registration as a
 * handle type.
 */
#include "ui/framework/canvas/advanced_text.h"
#include "ui/framework/canvas/hyperlink_text.h"
#include "ui/framework/canvas/invisible_graphics.h"
#include "ui/framework/canvas/localize_label.h"
#include "ui/framework/canvas/reference_font.h"

#include "engine/reflection/registration.h"

// The name "font" stands for the member fontName_, so the two must not be confused when searching.
// LocalizeLabel::Parameter is a nested type with an entry of its own, marked Serializable, beside
// the entry of the label whose "parameters" field is registered after it.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::UI::Canvas;
    Class<ReferenceFont>("Qor.UI.Canvas.ReferenceFont").Field("font", &ReferenceFont::fontName_);
    Engine::HandleTypes::Register<ReferenceFont>();
    Class<AdvancedText>("Qor.UI.Canvas.AdvancedText").Field("referenceFont", &AdvancedText::referenceFont_);
    Class<HyperLinkText>("Qor.UI.Canvas.HyperLinkText")
        .Field("hyperlinkColor", &HyperLinkText::hyperlinkColor)
        .Field("hyperlinkClickedColor", &HyperLinkText::hyperlinkClickedColor)
        .Field("hyperlinkStyle", &HyperLinkText::hyperlinkStyle);
    Class<InvisibleGraphics>("Qor.UI.Canvas.InvisibleGraphics");
    Class<LocalizeLabel::Parameter>("Qor.UI.Canvas.LocalizeLabel.Parameter")
        .Serializable()
        .Field("key", &LocalizeLabel::Parameter::key)
        .Field("value", &LocalizeLabel::Parameter::value);
    Class<LocalizeLabel>("Qor.UI.Canvas.LocalizeLabel")
        .Field("key", &LocalizeLabel::key_)
        .Field("parameters", &LocalizeLabel::parameters);
}
