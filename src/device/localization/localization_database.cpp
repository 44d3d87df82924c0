/*
 * Answers text lookups from a hash map built out of the table's rows. Initialize folds the rows
 * into one entry per id, and Find, which the lookups by id share, builds that map on first use.
 * The language list and the predicate searches read the rows themselves and need no map. Rows
 * changed after the build reach the lookups only when Initialize runs again.
 */
#include "device/localization/localization_database.h"

#include "engine/reflection/registration.h"

#include <algorithm>

namespace Qor::Localization {

void XLSXLocalizationDatabase::Initialize()
{
    // Filled aside and moved in at the end, so the table counts as initialized only with a
    // complete map. A rebuild drops the old map, and with it the entries that pointers from Find
    // refer to.
    std::unordered_map<std::string, LocalizationContent> cache;
    for (const LocalizationData& row : localizationData) {
        LocalizationContent& content = cache[row.id];
        content.locaId = row.id;
        for (const LanguageValue& value : row.values) {
            // For one id with the default-language texts "", "OK" and "Okay" in that order, the
            // fallback becomes "OK" and the language's own text ends as "Okay".
            if (value.language == settings.defaultLanguage && content.defaultContent.empty() && !value.value.empty())
                content.defaultContent = value.value;
            // An empty text is stored too and replaces an earlier one; GetString then uses the
            // fallback.
            content.content[value.language] = value.value;
        }
    }
    cachedLocalization = std::move(cache);
}

void XLSXLocalizationDatabase::InitializeAsync(const std::function<void()>& completeCallback)
{
    Initialize();
    if (completeCallback)
        completeCallback();
}

std::vector<std::string> XLSXLocalizationDatabase::GetAllLanguages() const
{
    std::vector<std::string> languages;
    for (const LocalizationData& row : localizationData)
        for (const LanguageValue& value : row.values)
            if (std::find(languages.begin(), languages.end(), value.language) == languages.end())
                languages.push_back(value.language);
    return languages;
}

const LocalizationContent* XLSXLocalizationDatabase::Find(std::string_view id)
{
    if (!IsInitialized())
        Initialize();
    const auto found = cachedLocalization->find(std::string(id));
    return found == cachedLocalization->end() ? nullptr : &found->second;
}

bool XLSXLocalizationDatabase::Contains(std::string_view id, std::string_view) { return Find(id) != nullptr; }

std::optional<std::string> XLSXLocalizationDatabase::GetString(std::string_view id, std::string_view language)
{
    const LocalizationContent* content = Find(id);
    if (!content)
        return std::nullopt;
    const auto text = content->content.find(std::string(language));
    if (text != content->content.end() && !text->second.empty())
        return text->second;
    // May be empty: a known id without usable text gives an empty string, and only an unknown id
    // gives none.
    return content->defaultContent;
}

std::optional<std::string> XLSXLocalizationDatabase::GetPluralString(std::string_view id, std::string_view language)
{
    // The rows hold no separate plural forms, so the ordinary text serves.
    return GetString(id, language);
}

bool XLSXLocalizationDatabase::IsNullOrEmpty(std::string_view id, std::string_view language)
{
    const LocalizationContent* content = Find(id);
    if (!content)
        return true;
    // There is no fallback here, so an id can be reported empty for a language although GetString
    // returns its default text.
    const auto text = content->content.find(std::string(language));
    return text == content->content.end() || text->second.empty();
}

std::optional<std::string> XLSXLocalizationDatabase::FindFirstId(const IdPredicate& predicate) const
{
    for (const LocalizationData& row : localizationData)
        if (predicate(row.id))
            return row.id;
    return std::nullopt;
}

void XLSXLocalizationDatabase::FindAllIds(std::vector<std::string>& result, const IdPredicate& predicate) const
{
    for (const LocalizationData& row : localizationData)
        if (predicate(row.id))
            result.push_back(row.id);
}

} // namespace Qor::Localization

// The cache is not registered: it is derived from localizationData and settings, which are.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using namespace Qor::Localization;
    Class<LocalizationOptions>("Qor.Localization.LocalizationOptions")
        .Serializable()
        .Field("automatic", &LocalizationOptions::automatic)
        .Field("defaultLanguage", &LocalizationOptions::defaultLanguage)
        .Field("ignoredLanguages", &LocalizationOptions::ignoredLanguages);
    Class<LanguageValue>("Qor.Localization.LanguageValue")
        .Serializable()
        .Field("language", &LanguageValue::language)
        .Field("value", &LanguageValue::value);
    Class<LocalizationData>("Qor.Localization.LocalizationData")
        .Serializable()
        .Field("id", &LocalizationData::id)
        .Field("values", &LocalizationData::values);
    Class<AbstractLocalizationDatabase>("Qor.Localization.AbstractLocalizationDatabase")
        .Field("settings", &AbstractLocalizationDatabase::settings);
    Class<XLSXLocalizationDatabase>("Qor.Localization.XLSXLocalizationDatabase")
        .Field("localizationData", &XLSXLocalizationDatabase::localizationData)
        .Field("localizationTable", &XLSXLocalizationDatabase::localizationTable);
}
