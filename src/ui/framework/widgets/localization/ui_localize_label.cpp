/*
 * Puts the localized text of a key on a label or into an input field. Awake finds the label and
 * field, and Localize picks which of them receives the text.
 */
#include "ui/framework/widgets/localization/ui_localize_label.h"

#include "engine/core/scene_object.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/widget_input_field.h"
#include "ui/framework/localization/localized_text.h"

namespace Qor::Legacy::WidgetExtensions::UI {

void UILocalizeLabel::Awake()
{
    LocalizedLabelBase::Awake();
    if (label)
        return;
    label = sceneObject()->GetComponent<Engine::Widgets::Label>();
    input_ = sceneObject()->GetComponentInParent<Engine::Widgets::WidgetInputField>(true);
}

void UILocalizeLabel::Localize()
{
    if (!label)
        label = sceneObject()->GetComponent<Engine::Widgets::Label>();
    Engine::Widgets::Label* shown = label.Get();
    // Must read the label before the result overwrites its text.
    if (shown)
        AdoptAuthoredKey(key_, shown->text());
    const std::string result = Qor::UI::LocalizedText(key_, parameters);
    Engine::Widgets::WidgetInputField* field = input_.Get();
    // Another label inside the field, such as a caption, is not the field's own and gets the text
    // directly.
    if (field && shown && field->label() == shown)
        field->SetDefaultText(result);
    else if (shown)
        shown->SetText(result);
    MarkLocalized();
}

} // namespace Qor::Legacy::WidgetExtensions::UI
