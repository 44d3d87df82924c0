#pragma once

#include "engine/core/component.h"
#include "engine/ui/widgets/label.h"

#include <rttr/registration_friend>

#include <string>

namespace Engine::Widgets {

// The toolkit's text input, as far as labels reach it: the label it shows its text in and the
// text shown while nothing is typed.
class WidgetInputField : public Component {
    RTTR_ENABLE(Component)
    RTTR_REGISTRATION_FRIEND
public:
    Label* label() const { return label_.Get(); }
    void SetLabel(Label* label);

    // Shown by the label; an authored label's own text is the default until one is set.
    const std::string& defaultText() const { return defaultText_; }
    void SetDefaultText(const std::string& text);

    void Awake() override;

private:
    Handle<Label> label_;
    std::string defaultText_;
    bool defaultSet_ = false;
};

} // namespace Engine::Widgets
