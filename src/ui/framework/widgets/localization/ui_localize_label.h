#pragma once

#include "engine/core/object.h"
#include "ui/framework/localization/localized_label_base.h"

#include <rttr/registration_friend>

#include <string>
#include <vector>

namespace Engine::Widgets {
class Label;
class WidgetInputField;
} // namespace Engine::Widgets

namespace Qor::Legacy::WidgetExtensions::UI {

// A fixed parameter of a widget label's localized text.
struct UILocalizeLabelParameter {
    // The placeholder's name, with or without its braces.
    std::string key;
    std::string value;
};

// LocalizeLabel for a label of the widget toolkit: the label on its object (or the authored
// one) shows the localized text of its key, or, when it is the label of the input field on
// its object or above, becomes that field's default text.
class UILocalizeLabel : public Qor::UI::LocalizedLabelBase {
    RTTR_ENABLE(Qor::UI::LocalizedLabelBase)
    RTTR_REGISTRATION_FRIEND
public:
    std::vector<UILocalizeLabelParameter> parameters;
    // Authored, or the label on the object.
    Engine::Handle<Engine::Widgets::Label> label;

    const std::string& Key() const { return key_; }
    // Only found for a label that was not authored.
    Engine::Widgets::WidgetInputField* input() const { return input_.Get(); }

    void Localize() override;

    void Awake() override;

private:
    std::string key_;
    Engine::Handle<Engine::Widgets::WidgetInputField> input_;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
