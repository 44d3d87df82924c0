/*
 * Serves localized texts from one table and keeps the current language for the whole process.
 * Lookups go through Instance(), which loads the Localizer asset and initializes it if needed: the
 * table is loaded and parsed, the language chosen, the state marked, and the menus told. A lookup
 * then strips the id, settles which language is served, and asks the table. The asset holds the
 * table and its path; the language, the language list and the flags sit in LocalizerState, shared
 * by static and member methods.
 */
#include "device/localization/localizer.h"

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/device/system_info.h"
#include "engine/reflection/json_fields.h"
#include "engine/reflection/registration.h"
#include "engine/text/regex.h"
#include "foundation/extensions/list_extension.h"
#include "foundation/extensions/string_extension.h"
#include "foundation/pools/cached_list.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Qor::Localization {
namespace {

using Extensions::StringExtension;

// Kept outside the asset, so Load() has to reset by hand what belonged to a former asset.
struct LocalizerState {
    Engine::Handle<Localizer> instance;
    bool isInitialized = false;
    std::string currentLanguage;
    std::vector<std::string> languages;
    bool suppressWarnings = false;
    std::function<Engine::SceneObject*()> menuManagerObject;
};

LocalizerState& State()
{
    static LocalizerState state;
    return state;
}

bool IsIgnored(const LocalizationOptions& options, std::string_view language)
{
    return std::find(options.ignoredLanguages.begin(), options.ignoredLanguages.end(), language) !=
           options.ignoredLanguages.end();
}

} // namespace

AbstractLocalizationDatabase* Localizer::LoadTable(const std::string& path)
{
    const auto json = Engine::Content::ReadJson(path);
    if (!json)
        return nullptr;
    // A document that is not an object, or has no string "type", ends up as void, which is not a
    // table type and so meets the error below.
    const auto typeName = json->is_object() ? json->find("type") : json->end();
    const rttr::type type = typeName != json->end() && typeName->is_string()
                                ? rttr::type::get_by_name(typeName->get<std::string>())
                                : rttr::type::get<void>();
    if (!type.is_valid() || !type.is_derived_from<AbstractLocalizationDatabase>()) {
        Engine::Log::Error("Localizer: '" + path + "' names no localization table type");
        return nullptr;
    }
    auto* table = dynamic_cast<AbstractLocalizationDatabase*>(Engine::DataAsset::Create(type));
    if (!table)
        return nullptr;
    table->SetName(std::filesystem::path(path).stem().string());
    if (const auto fields = json->find("fields"); fields != json->end()) {
        if (!fields->is_object()) {
            Engine::Log::Error("Localizer: the fields of '" + path + "' are not an object; the table has no texts");
            // The empty table is still returned: on null, Table() would read the file again at its
            // next call.
            return table;
        }
        Engine::Reflection::JsonReadContext context;
        context.where = "Localization table '" + path + "'";
        Engine::Reflection::ReadFields(*table, *fields, context);
    }
    return table;
}

// ----- the instance ------------------------------------------------------------

Localizer* Localizer::Load()
{
    LocalizerState& state = State();
    if (!state.instance) {
        // A new asset (the first, or one of a new runtime) starts afresh.
        state.isInitialized = false;
        // suppressWarnings and menuManagerObject are not reset; they are set from outside and
        // outlast the asset.
        state.currentLanguage.clear();
        state.languages.clear();
        state.instance = Engine::Resources::Load<Localizer>(std::string(fileName));
    }
    return state.instance.Get();
}

Localizer* Localizer::Instance()
{
    Localizer* localizer = Load();
    if (localizer && !State().isInitialized)
        localizer->Initialize(true);
    return localizer;
}

Localizer& Localizer::Required()
{
    Localizer* localizer = Instance();
    if (!localizer)
        throw std::runtime_error("Localizer: the asset '" + std::string(fileName) + "' cannot be loaded");
    return *localizer;
}

AbstractLocalizationDatabase* Localizer::Table()
{
    // Loaded on first need. A failed load leaves the handle empty, so the next call tries again;
    // an empty path is never tried.
    if (!table && !localizationAsset.empty())
        table = LoadTable(localizationAsset);
    return table.Get();
}

void Localizer::Initialize(bool performLocalization)
{
    // The parse result is not looked at: without a table the localizer still counts as
    // initialized, with no language chosen, and later calls do not start the initialization again.
    ParseLocalizationAssetAsync([this, performLocalization](bool) {
        InitializeData();
        // Marked before the broadcast: a menu that looks texts up in its handler must
        // not start the initialization again.
        State().isInitialized = true;
        if (performLocalization)
            PerformLocalization();
    });
}

bool Localizer::ParseLocalizationAsset()
{
    // Cleared first, so that a missing table leaves no languages of an earlier one behind.
    State().languages.clear();
    AbstractLocalizationDatabase* database = Table();
    if (!database) {
        Engine::Log::Warning("Localizer.ParseLocalizationAsset: loca asset not set!", this);
        return false;
    }
    database->Initialize();
    State().languages = database->GetAllLanguages();
    return true;
}

void Localizer::ParseLocalizationAssetAsync(const std::function<void(bool)>& completeCallback)
{
    State().languages.clear();
    AbstractLocalizationDatabase* database = Table();
    if (!database) {
        Engine::Log::Warning("Localizer.ParseLocalizationAsset: loca asset not set!", this);
        completeCallback(false);
        return;
    }
    database->InitializeAsync([database, &completeCallback] {
        State().languages = database->GetAllLanguages();
        completeCallback(true);
    });
}

void Localizer::InitializeData()
{
    // Table() and not Asset(): Asset() goes through Instance(), which would start the
    // initialization again, since the flag is not set yet.
    const AbstractLocalizationDatabase* database = Table();
    if (!database)
        return;
    const LocalizationOptions& options = database->settings;
    std::string language = options.defaultLanguage;
    if (options.automatic) {
        // The system language is not checked against the table's languages. If the table lacks it,
        // it is still chosen, and XLSXLocalizationDatabase answers with the fallback text.
        language = Engine::SystemInfo::systemLanguage();
        if (IsIgnored(options, language))
            language = options.defaultLanguage;
    }
    State().currentLanguage = std::move(language);
}

std::string Localizer::ServedLanguage(std::string_view language)
{
    std::string served = language.empty() ? CurrentLanguage() : std::string(language);
    // SetCurrentLanguage stores a name unchecked, so ignored languages are filtered here, at
    // lookup. With default "English" and "French" ignored, a request for "French" is served as
    // "English".
    if (const AbstractLocalizationDatabase* database = Table(); database && IsIgnored(database->settings, served))
        served = database->settings.defaultLanguage;
    return served;
}

std::string Localizer::GetLocalizedString(std::string_view locaId, std::string_view language)
{
    const std::string id = StringExtension::StripComments(locaId);
    if (id.empty())
        return {};
    const std::string served = ServedLanguage(language);
    AbstractLocalizationDatabase* database = Table();
    // XLSXLocalizationDatabase's Contains looks at the id alone, so a known id without a text in
    // this language still gets its fallback. If that is empty too, the result is empty and no
    // warning is logged.
    if (!served.empty() && database && database->Contains(id, served))
        return database->GetString(id, served).value_or(std::string());
    if (!State().suppressWarnings)
        Engine::Log::Warning("Missing LocaId: " + id);
    // The argument as passed in, not the stripped id that was looked up and logged.
    return std::string(locaId);
}

// ----- static entry points -----------------------------------------------------

std::string Localizer::Get(std::string_view locaId, std::string_view language)
{
    return Required().GetLocalizedString(locaId, language);
}

std::string Localizer::GetString(std::string_view locaId, std::string_view language) { return Get(locaId, language); }

std::string Localizer::GetPluralString(std::string_view locaId, std::string_view language)
{
    return Get(locaId, language);
}

bool Localizer::ContainsLocalizedString(std::string_view locaId, std::string_view language)
{
    Localizer* localizer = Instance();
    if (!localizer)
        return false;
    const std::string id = StringExtension::StripComments(locaId);
    const std::string served = localizer->ServedLanguage(language);
    AbstractLocalizationDatabase* database = localizer->Table();
    // Stricter than a lookup: in XLSXLocalizationDatabase IsNullOrEmpty disregards the fallback,
    // so this can be false for an id that Get would answer with default text.
    return database && !served.empty() && !database->IsNullOrEmpty(id, served);
}

bool Localizer::ContainsKey(std::string_view locaId)
{
    // Throws when the asset cannot be loaded; ContainsLocaID asks the same question and answers
    // false instead.
    AbstractLocalizationDatabase* database = Required().Table();
    return database && database->Contains(StringExtension::StripComments(locaId), {});
}

bool Localizer::ContainsLocaID(std::string_view locaId)
{
    Localizer* localizer = Instance();
    AbstractLocalizationDatabase* database = localizer ? localizer->Table() : nullptr;
    return database && database->Contains(StringExtension::StripComments(locaId), {});
}

std::optional<std::string> Localizer::GetRandomLocaID(std::string_view filter)
{
    AbstractLocalizationDatabase* database = Required().Table();
    if (!database)
        return std::nullopt;
    const Engine::Regex pattern(filter, Engine::Regex::IgnoreCase);
    auto matching = CachedList<std::string>::Get();
    // XLSXLocalizationDatabase appends a repeated id once per row, so such an id fills several
    // places in the draw.
    database->FindAllIds(*matching, [&pattern](const std::string& id) { return pattern.IsMatch(id); });
    if (matching->empty())
        return std::nullopt;
    return Extensions::ListExtension::RandomElement<std::string>(*matching);
}

std::string Localizer::CurrentLanguage()
{
    // The first load initializes with the broadcast, as every lookup does; an asset
    // already loaded but not yet initialized is initialized without it.
    if (Localizer* localizer = Instance(); localizer && !State().isInitialized)
        localizer->Initialize(false);
    return State().currentLanguage;
}

void Localizer::SetCurrentLanguage(std::string language)
{
    // Stored first, so that menus and listeners already read the new language. Setting the
    // language it already has still raises the event.
    State().currentLanguage = std::move(language);
    PerformLocalization();
    OnLanguageChangedEvent.Invoke();
}

// A reference to the shared list, without loading anything: empty before the first parse, and
// changed in place by a later one.
const std::vector<std::string>& Localizer::Languages() { return State().languages; }

AbstractLocalizationDatabase* Localizer::Asset()
{
    Localizer* localizer = Instance();
    return localizer ? localizer->Table() : nullptr;
}

bool Localizer::Automatic()
{
    const AbstractLocalizationDatabase* database = Asset();
    return database && database->settings.automatic;
}

// The flag can outlive its asset until Load() clears it, so the handle is asked as well.
bool Localizer::IsInitialized() { return State().isInitialized && State().instance; }
bool Localizer::SuppressWarnings() { return State().suppressWarnings; }
void Localizer::SetSuppressWarnings(bool suppress) { State().suppressWarnings = suppress; }

// A broadcast reaches active objects only: a hidden menu re-reads its texts when it is
// shown again, not here.
void Localizer::PerformLocalization()
{
    const auto& find = State().menuManagerObject;
    if (!Engine::Application::isPlaying() || !find)
        return;
    // The finder is called at each broadcast, so a menu object created later can be found; one no
    // longer alive is skipped.
    if (Engine::SceneObject* menus = find(); Engine::IsAlive(menus))
        menus->BroadcastMessage("OnLocalize");
}

void Localizer::SetMenuManagerObject(std::function<Engine::SceneObject*()> find)
{
    State().menuManagerObject = std::move(find);
}

} // namespace Qor::Localization

RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using namespace Qor::Localization;
    Class<Localizer>("Qor.Localization.Localizer").Field("localizationAsset", &Localizer::localizationAsset);
    Class<LocalizationSelector>("Qor.Localization.LocalizationSelector")
        .Serializable()
        .Field("locaID", &LocalizationSelector::locaID)
        .Field("filter", &LocalizationSelector::filter);
}
