#pragma once

#include "device/localization/localizer.h"
#include "foundation/extensions/string_extension.h"

#include <string>

namespace Engine {
class UIText;
}

namespace Qor::UI {

// What every localized label shows: the localizer's text for the id (empty for an empty id),
// with each parameter's value put in its placeholder in array order. A parameter key with
// or without braces names the same placeholder.
template <class Parameters>
std::string LocalizedText(const std::string& id, const Parameters& parameters)
{
    std::string result = id.empty() ? std::string() : Qor::Localization::Localizer::Get(id);
    for (const auto& parameter : parameters)
        result = Extensions::StringExtension::Substitute(result, parameter.key, parameter.value);
    return result;
}

// Writes into a canvas text: through the input field on its object when the text is that
// field's text component, else into the text itself.
void WriteCanvasText(Engine::UIText& text, const std::string& value);

} // namespace Qor::UI
