#include "ui/framework/canvas/localize_label.h"

#include "device/localization/localizer.h"
#include "engine/core/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_text.h"
#include "foundation/extensions/string_extension.h"

namespace Qor::UI::Canvas {

using Qor::Localization::Localizer;

void LocalizeLabel::Awake()
{
    CachedComponent::Awake();
    text_ = sceneObject()->GetComponent<Engine::UIText>();
}

void LocalizeLabel::Start()
{
    started_ = true;
    Localize();
}

void LocalizeLabel::OnEnable()
{
    CachedComponent::OnEnable();
    if (started_)
        Localize();
}

void LocalizeLabel::OnLocalize()
{
    if (language_ != Localizer::CurrentLanguage())
        Localize();
}

void LocalizeLabel::Localize()
{
    if (!text_)
        text_ = sceneObject()->GetComponent<Engine::UIText>();
    if (language_.empty() && key_.empty() && text_)
        key_ = text_->text();
    std::string result = key_.empty() ? std::string() : Localizer::Get(key_);
    for (const Parameter& parameter : parameters)
        result = Extensions::StringExtension::Substitute(result, parameter.key, parameter.value);
    Write(result);
    language_ = Localizer::CurrentLanguage();
}

void LocalizeLabel::Write(const std::string& text)
{
    Engine::InputField* input = sceneObject()->GetComponent<Engine::InputField>();
    if (input && text_ && input->textComponent() == text_.Get())
        input->SetText(text);
    else if (Engine::UIText* target = text_.Get())
        target->SetText(text);
}

} // namespace Qor::UI::Canvas
