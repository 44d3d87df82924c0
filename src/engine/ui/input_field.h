#pragma once

#include "engine/core/component.h"

#include <rttr/registration_friend>

#include <string>

namespace Engine {

class UIText;

// A text field's value and the canvas text that shows it. Setting the value shows it in
// the text component.
class InputField : public Component {
    RTTR_ENABLE(Component)
    RTTR_REGISTRATION_FRIEND
public:
    const std::string& text() const { return text_; }
    void SetText(const std::string& text);

    UIText* textComponent() const { return textComponent_.Get(); }
    // The value is shown in the new component at once.
    void SetTextComponent(UIText* component);

private:
    std::string text_;
    Handle<UIText> textComponent_;
};

} // namespace Engine
