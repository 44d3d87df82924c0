#pragma once

#include "device/localization/localization_database.h"
#include "engine/core/asset.h"
#include "engine/core/callback.h"
#include "foundation/singletons/isingleton.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qor::Localization {

// Turns localization ids into the texts of the current language, falling back to the
// table's default language. The asset is content/resources/Localizer.json; it names its
// table, an AbstractLocalizationDatabase asset in the content folder:
//   {"type": "Qor.Localization.Localizer", "fields": {"localizationAsset": "localization/Localization.json"}}
// The current language is chosen from the device's system language when first used.
// The first load and every change send "OnLocalize" to the active objects under the menu
// manager (hidden menus are not reached). Main thread only.
class Localizer : public Engine::DataAsset, public ISingleton {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr std::string_view fileName = "Localizer";

    // The content path of the table asset, as authored.
    std::string localizationAsset;

    static inline Engine::Callback<void()> OnLanguageChangedEvent;

    // The asset, loaded and initialized (with the broadcast) on first use; null when the
    // resource is missing or of another type.
    static Localizer* Instance();

    // The text of the id in the language (empty: the current one). The lookups throw
    // std::runtime_error when there is no localizer asset.
    static std::string Get(std::string_view locaId, std::string_view language = {});
    static std::string GetString(std::string_view locaId, std::string_view language = {});
    // No plural rules of its own: the same as Get.
    static std::string GetPluralString(std::string_view locaId, std::string_view language = {});
    // Whether the table has a non-empty text for the id in that language itself.
    static bool ContainsLocalizedString(std::string_view locaId, std::string_view language = {});
    // Whether a row has exactly the id, block comments stripped. ContainsKey throws
    // without a localizer asset; ContainsLocaID answers false.
    static bool ContainsKey(std::string_view locaId);
    static bool ContainsLocaID(std::string_view locaId);
    // A uniformly chosen id among those the filter (a case-insensitive regular expression,
    // matched anywhere) finds; none when no id matches.
    static std::optional<std::string> GetRandomLocaID(std::string_view filter);

    // Loads the localizer as every lookup does (the first load broadcasts).
    static std::string CurrentLanguage();
    // Stored unchecked and not kept across runs; broadcasts, then raises OnLanguageChangedEvent.
    static void SetCurrentLanguage(std::string language);
    static const std::vector<std::string>& Languages();
    static AbstractLocalizationDatabase* Asset();
    static bool Automatic();
    static bool IsInitialized();
    static bool SuppressWarnings();
    static void SetSuppressWarnings(bool suppress);

    // Sends "OnLocalize" to the menu manager's object and the active objects below it,
    // while the game runs and a menu manager exists.
    static void PerformLocalization();
    // How the localizer finds the menu manager's scene object (null while there is none).
    // The menu manager installs this when it wakes and clears it when it goes.
    static void SetMenuManagerObject(std::function<Engine::SceneObject*()> find);

    // The lookup: block comments are stripped from the id; an unknown id logs
    // "Missing LocaId: <id>" (unless suppressed) and comes back as passed in.
    std::string GetLocalizedString(std::string_view locaId, std::string_view language = {});
    // Parses the table, chooses the current language and, when asked, broadcasts.
    void Initialize(bool performLocalization = true);
    // Parses the table; false (with a warning) without one.
    bool ParseLocalizationAsset();
    void ParseLocalizationAssetAsync(const std::function<void(bool)>& completeCallback);
    // The table, loaded from localizationAsset on first use.
    AbstractLocalizationDatabase* Table();
    // A new table asset read from a content path ({"type": ..., "fields": {...}}); null
    // with an error when the file names no table type. Problems with its fields are logged.
    static AbstractLocalizationDatabase* LoadTable(const std::string& path);

private:
    static Localizer* Load();
    static Localizer& Required();
    void InitializeData();
    // The language a request is served in: the current one for empty, the default one for
    // an ignored one.
    std::string ServedLanguage(std::string_view language);

    Engine::Handle<AbstractLocalizationDatabase> table;
};

// A localization id held by a field of authored data, resolved on demand.
struct LocalizationSelector {
    explicit LocalizationSelector(std::string filterText = {}) : filter(std::move(filterText)) {}

    // The id.
    std::string locaID;
    // Narrows the ids that authoring tools offer, such as "CatType.Name".
    std::string filter;

    const std::string& LocaID() const { return locaID; }
    std::string LocalizedString() const { return Localizer::Get(locaID); }
};

} // namespace Qor::Localization
