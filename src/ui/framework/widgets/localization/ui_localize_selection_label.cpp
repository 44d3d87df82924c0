/*
 * Resolves the selected id with its parameters to a text and writes it to the widget label, the
 * canvas text, or both, looking up whichever handle is still empty before it does.
 */
#include "ui/framework/widgets/localization/ui_localize_selection_label.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/widget_input_field.h"
#include "ui/framework/localization/localized_text.h"

namespace Qor::Legacy::WidgetExtensions::UI {

void UILocalizeSelectionLabel::Awake()
{
    LocalizedLabelBase::Awake();
    FindElements();
}

void UILocalizeSelectionLabel::FindElements()
{
    if (!label_)
        label_ = sceneObject()->GetComponent<Engine::Widgets::Label>();
    if (!text_)
        text_ = sceneObject()->GetComponent<Engine::UIText>();
}

void UILocalizeSelectionLabel::Localize()
{
    FindElements();
    const std::string result = Qor::UI::LocalizedText(localization.LocaID(), parameters);
    // With an empty result nothing is written, yet the component is still marked as localized
    // below.
    if (!result.empty()) {
        if (Engine::Widgets::Label* shown = label_.Get()) {
            auto* field = shown->sceneObject()->GetComponentInParent<Engine::Widgets::WidgetInputField>(true);
            // A label that an input field shows as its own gets the text through the field, as its
            // default text. A label that merely sits below a field is written directly.
            if (field && field->label() == shown)
                field->SetDefaultText(result);
            else
                shown->SetText(result);
        }
        if (Engine::UIText* canvasText = text_.Get())
            Qor::UI::WriteCanvasText(*canvasText, result);
    }
    MarkLocalized();
}

} // namespace Qor::Legacy::WidgetExtensions::UI
