#include "engine/ui/widgets/widget_input_field.h"

namespace Engine::Widgets {

void WidgetInputField::SetLabel(Label* label)
{
    label_ = label;
    if (label && defaultSet_)
        label->SetText(defaultText_);
}

void WidgetInputField::SetDefaultText(const std::string& text)
{
    defaultText_ = text;
    defaultSet_ = true;
    if (Label* label = label_.Get())
        label->SetText(text);
}

void WidgetInputField::Awake()
{
    // An authored field shows what its label was authored with until given a default.
    if (Label* label = label_.Get(); label && !defaultSet_) {
        if (defaultText_.empty())
            defaultText_ = label->text();
        else
            label->SetText(defaultText_);
        defaultSet_ = true;
    }
}

} // namespace Engine::Widgets
