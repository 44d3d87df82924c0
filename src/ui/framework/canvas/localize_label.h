#pragma once

#include "engine/core/object.h"
#include "ui/framework/localization/localized_label_base.h"

#include <rttr/registration_friend>

#include <string>
#include <vector>

namespace Engine {
class UIText;
}

namespace Qor::UI::Canvas {

// Fills the canvas text on its object with the localized text of its key, with fixed
// parameters put in, and fills it again when it is enabled and when "OnLocalize" comes
// after a change of language. A label authored with a text and no key takes that text as
// its key the first time, and keeps it.
class LocalizeLabel : public LocalizedLabelBase {
    RTTR_ENABLE(Qor::UI::LocalizedLabelBase)
    RTTR_REGISTRATION_FRIEND
public:
    struct Parameter {
        // The placeholder's name, with or without its braces.
        std::string key;
        std::string value;
    };

    std::vector<Parameter> parameters;

    const std::string& Key() const { return key_; }

    void Localize() override;

    void Awake() override;

private:
    std::string key_;
    Engine::Handle<Engine::UIText> text_;
};

} // namespace Qor::UI::Canvas
