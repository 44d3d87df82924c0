#pragma once

#include "engine/core/asset.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Qor::Localization {

// The language settings of a table. Language names are the engine's ("English",
// "German", ...), as the table's columns are.
struct LocalizationOptions {
    // Choose the current language from the device's system language.
    bool automatic = true;
    // The language when the choice is not automatic or the system language is ignored,
    // and the fallback text of every id.
    std::string defaultLanguage;
    // Never chosen; a request for one of them is served in the default language.
    std::vector<std::string> ignoredLanguages;
};

using IdPredicate = std::function<bool(const std::string&)>;

// A table of localized texts.
class ILocalizationDatabase {
public:
    virtual ~ILocalizationDatabase() = default;
    virtual bool IsInitialized() const = 0;
    virtual const LocalizationOptions& Options() const = 0;
    virtual void Initialize() = 0;
    // Every language name of the table, each once.
    virtual std::vector<std::string> GetAllLanguages() const = 0;
    virtual bool Contains(std::string_view id, std::string_view language) = 0;
    // None for an unknown id.
    virtual std::optional<std::string> GetString(std::string_view id, std::string_view language) = 0;
    virtual std::optional<std::string> GetPluralString(std::string_view id, std::string_view language) = 0;
    virtual bool IsNullOrEmpty(std::string_view id, std::string_view language) = 0;
    // In row order.
    virtual std::optional<std::string> FindFirstId(const IdPredicate& predicate) const = 0;
    virtual void FindAllIds(std::vector<std::string>& result, const IdPredicate& predicate) const = 0;
};

// The base of the table assets.
class AbstractLocalizationDatabase : public Engine::DataAsset, public ILocalizationDatabase {
    RTTR_ENABLE(Engine::DataAsset)
public:
    LocalizationOptions settings;

    const LocalizationOptions& Options() const override { return settings; }
    virtual void InitializeAsync(const std::function<void()>& completeCallback) = 0;
};

struct LanguageValue {
    std::string language;
    std::string value;
};

// One row of the table: an id and its texts.
struct LocalizationData {
    std::string id;
    std::vector<LanguageValue> values;
};

// The texts of one id, as looked up.
struct LocalizationContent {
    std::string locaId;
    std::unordered_map<std::string, std::string> content; // language -> text
    std::string defaultContent;                           // the first non-empty default-language text
};

// The table as authored rows (imported from a spreadsheet), looked up through a cache
// built once in one pass over the rows. Rows that repeat an id merge: a later text for a
// language replaces an earlier one, the fallback stays the first default-language text.
class XLSXLocalizationDatabase : public AbstractLocalizationDatabase {
    RTTR_ENABLE(AbstractLocalizationDatabase)
public:
    std::vector<LocalizationData> localizationData;
    // The spreadsheet the rows were imported from; for the authoring tools only.
    std::string localizationTable;

    bool IsInitialized() const override { return cachedLocalization.has_value(); }
    void Initialize() override;
    // Builds the cache at once, then calls back.
    void InitializeAsync(const std::function<void()>& completeCallback) override;
    std::vector<std::string> GetAllLanguages() const override;
    // Whether the id has a row; the language is not looked at.
    bool Contains(std::string_view id, std::string_view language) override;
    // The id's text in the language when it has a non-empty one, else its fallback text.
    std::optional<std::string> GetString(std::string_view id, std::string_view language) override;
    std::optional<std::string> GetPluralString(std::string_view id, std::string_view language) override;
    bool IsNullOrEmpty(std::string_view id, std::string_view language) override;
    std::optional<std::string> FindFirstId(const IdPredicate& predicate) const override;
    // A duplicated id is appended once per row.
    void FindAllIds(std::vector<std::string>& result, const IdPredicate& predicate) const override;

private:
    const LocalizationContent* Find(std::string_view id);

    std::optional<std::unordered_map<std::string, LocalizationContent>> cachedLocalization;
};

} // namespace Qor::Localization
