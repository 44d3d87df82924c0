/*
 * Keeps the field's string and passes it on to the linked text component when either the string or
 * the component is replaced.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/ui_text.h"

namespace Engine {

void InputField::SetText(const std::string& text)
{
    text_ = text;
    if (UIText* shown = textComponent_.Get())
        shown->SetText(text_);
}

void InputField::SetTextComponent(UIText* component)
{
    textComponent_ = Handle<UIText>(component);
    if (component)
        component->SetText(text_);
}

} // namespace Engine
