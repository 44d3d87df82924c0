#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Qor::Extensions {

// The text helpers that need the localizer.
class LocalizedStringExtension {
public:
    LocalizedStringExtension() = delete;

    // Localizer::Get of the id in the language.
    static std::string GetLocalized(std::string_view locaId, std::string_view language = {});
    // Title case by the culture's casing rules; without a culture name, the culture that
    // the localized text of "CultureInfo" names. An empty text comes back unchanged.
    static std::string ToTitleCase(std::string_view text, std::optional<std::string_view> cultureName = std::nullopt);
};

} // namespace Qor::Extensions
