/*
 * Chooses whether a value goes to a text or to the input field that drives it.
 */
#include "ui/framework/localization/localized_text.h"

#include "engine/core/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_text.h"

namespace Qor::UI {

void WriteCanvasText(Engine::UIText& text, const std::string& value)
{
    Engine::InputField* input = text.sceneObject()->GetComponent<Engine::InputField>();
    // A field on the same object that drives another text is passed over.
    if (input && input->textComponent() == &text)
        input->SetText(value);
    else
        text.SetText(value);
}

} // namespace Qor::UI
