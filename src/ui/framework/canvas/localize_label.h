#pragma once

#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"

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
class LocalizeLabel : public CachedComponent {
    RTTR_ENABLE(CachedComponent)
    RTTR_REGISTRATION_FRIEND
public:
    struct Parameter {
        // The placeholder's name, with or without its braces.
        std::string key;
        std::string value;
    };

    std::vector<Parameter> parameters;

    const std::string& Key() const { return key_; }
    // The language of the last localization; empty when never localized.
    const std::string& language() const { return language_; }

    void Localize();
    void OnLocalize();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    // Into the object's input field when this is its text component, else into the text.
    void Write(const std::string& text);

    std::string key_;
    bool started_ = false;
    std::string language_;
    Engine::Handle<Engine::UIText> text_;
};

} // namespace Qor::UI::Canvas
