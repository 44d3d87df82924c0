/*
 * Puts two text helpers on top of the localizer: a lookup that passes straight through to it, and
 * title casing by ICU with the rules of a given or localized culture.
 */
#include "device/localization/localized_string_extension.h"

#include "device/localization/localizer.h"
#include "engine/text/culture.h"
#include "engine/text/icu_string.h"

#include <unicode/locid.h>

namespace Qor::Extensions {

std::string LocalizedStringExtension::GetLocalized(std::string_view locaId, std::string_view language)
{
    return Localization::Localizer::Get(locaId, language);
}

std::string LocalizedStringExtension::ToTitleCase(std::string_view text, std::optional<std::string_view> cultureName)
{
    if (text.empty())
        return {};
    // Without a name this goes through the Localizer, which throws when its asset cannot be
    // loaded.
    const std::string name = cultureName ? std::string(*cultureName) : Localization::Localizer::Get("CultureInfo");
    const Engine::Culture culture = Engine::Culture::Get(name);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(culture.Name(), status);
    icu::UnicodeString title = Engine::Text::detail::ToIcu(text);
    // If ICU rejects the culture's tag, the root locale's rules apply.
    title.toTitle(nullptr, U_SUCCESS(status) ? locale : icu::Locale::getRoot());
    return Engine::Text::detail::FromIcu(title);
}

} // namespace Qor::Extensions
