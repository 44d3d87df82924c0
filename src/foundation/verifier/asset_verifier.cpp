/*
 * Checks the JSON files under the content root and collects what is wrong as a list of reports.
 * VerifyContent picks a check for each file by its path and runs it inside RunCheck, which turns
 * logged problems into reports and then appends the check's own. Resources and scenes are really
 * loaded; VerifyFields then walks their reflected fields, runs the verify attributes and descends
 * into nested values. Further checks live in static maps filled through the Set functions, so they
 * must be registered before VerifyContent runs. Run prints the result and yields the exit code.
 */
#include "foundation/verifier/asset_verifier.h"

#include "engine/core/application.h"
#include "engine/core/asset.h"
#include "engine/core/asset_file_reader.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scene_object.h"
#include "engine/reflection/registry.h"
#include "foundation/extensions/type_extension.h"

#include <nlohmann/json.hpp>
#include <rttr/property.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace Qor::AssetVerifier {
namespace {

namespace fs = std::filesystem;
using Attributes::AbstractVerifyFieldAttribute;
using Extensions::BindingFlags;
using Extensions::TypeExtension;

constexpr BindingFlags AllFields = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;

// Declared ahead because VerifyMembers and VerifyNested call each other.
void VerifyMembers(rttr::instance object, const std::string& where, const std::string& prefix,
                   std::vector<Report>& reports);

// Values held by value whose own fields carry rules: registered classes other than engine
// objects. Pointers and handles name objects that are checked on their own.
bool HasNestedFields(const rttr::type& type)
{
    return !type.is_wrapper() && !type.is_pointer() && !type.is_derived_from<Engine::Object>() &&
           Engine::Reflection::FindClass(type) != nullptr;
}

// Sends a class value back to VerifyMembers with its path, and walks a list only when its elements
// are classes or lists themselves, so a list of numbers ends here. Maps are not entered. For a
// field "rows" holding lists of classes, the path grows from "rows" to "rows[0]" and "rows[0][2]",
// and VerifyMembers makes it "rows[0][2].name".
void VerifyNested(rttr::variant& value, const std::string& where, const std::string& path,
                  std::vector<Report>& reports)
{
    if (HasNestedFields(value.get_type())) {
        VerifyMembers(value, where, path, reports);
        return;
    }
    if (!value.is_sequential_container())
        return;
    // A shared list that holds none has no elements, and a view of it would read through
    // its null pointer.
    using SharedList = std::shared_ptr<std::vector<rttr::variant>>;
    if (value.is_type<SharedList>() && !value.get_value<SharedList>())
        return;
    const rttr::variant_sequential_view view = value.create_sequential_view();
    const rttr::type elementType = view.get_value_type();
    if (!HasNestedFields(elementType) && !elementType.is_sequential_container())
        return;
    std::size_t index = 0;
    for (const rttr::variant& element : view) {
        // The view hands out its elements in wrappers, and HasNestedFields refuses wrapper types,
        // so without this step no element would be entered.
        rttr::variant item = element.extract_wrapped_value();
        VerifyNested(item, where, path + "[" + std::to_string(index++) + "]", reports);
    }
}

void VerifyMembers(rttr::instance object, const std::string& where, const std::string& prefix,
                   std::vector<Report>& reports)
{
    // The derived type is the run-time one, so an asset passed as a DataAsset reference still has
    // the fields of its own class checked.
    for (const rttr::property& field : TypeExtension::GetFields(object.get_derived_type(), AllFields)) {
        const std::string name = field.get_name().to_string();
        // Prefix "entries[2]" and field "name" give "entries[2].name"; at the top level the path
        // is just "name".
        const std::string path = prefix.empty() ? name : prefix + "." + name;
        rttr::variant value = field.get_value(object);
        std::vector<AbstractVerifyFieldAttribute::Message> messages;
        // A field can carry attributes of other kinds; those fail the cast and are skipped. All
        // rules of a field add to the same message list, so one field can produce several reports.
        for (const auto& attribute : TypeExtension::GetCustomAttributes(field, true))
            if (const auto* rule = dynamic_cast<const AbstractVerifyFieldAttribute*>(attribute.get()))
                rule->Verify(value, messages);
        for (auto& message : messages)
            reports.push_back({where, path, message.severity, std::move(message.message)});
        // Comes after the field's own messages are stored, so a report on a field precedes those
        // on the values inside it.
        VerifyNested(value, where, path, reports);
    }
}

// Recurses up to the root and joins the names on the way back: Title under Panel under Canvas
// gives "Canvas/Panel/Title".
std::string ObjectPath(const Engine::SceneObject& object)
{
    return object.parent() ? ObjectPath(*object.parent()) + "/" + object.name() : object.name();
}

// Without the extension, relative to `folder`: the name the loaders take.
std::string AssetName(const fs::path& relative)
{
    // Removing the first segment and the extension turns "resources/items/sword.json" into
    // "items/sword".
    fs::path name = relative.lexically_relative(*relative.begin());
    return name.replace_extension().generic_string();
}

// A function-local static is built on first use, so a check can be registered from another file's
// static initializer whatever the initialization order. The other check maps below work the same
// way.
std::map<std::string, std::pair<rttr::type, AssetCheck>>& TypeChecks()
{
    static std::map<std::string, std::pair<rttr::type, AssetCheck>> checks;
    return checks;
}

void VerifyResource(const fs::path& relative, const std::string& where, std::vector<Report>& reports)
{
    const std::string name = AssetName(relative);
    Engine::DataAsset* asset = Engine::Resources::Load(name, rttr::type::get<Engine::DataAsset>());
    // A load that gives no asset adds no report here; whatever the loader logged about it is
    // picked up by RunCheck.
    if (!asset)
        return;
    VerifyFields(*asset, where, reports);
    // Assets written inside this file are checked too, with their place leading the field path, so
    // that a report shows which of them it means.
    for (const Engine::InlineAsset& written : Engine::Resources::InlineAssets(name))
        if (Engine::DataAsset* inlineAsset = written.asset.Get())
            VerifyFields(*inlineAsset, where, reports, written.place);
    // Takes the run-time type of the asset, so a check registered for a base class also runs for
    // the classes derived from it.
    const rttr::type type = rttr::type::get(*asset);
    for (const auto& entry : TypeChecks()) {
        const auto& [checkedType, check] = entry.second;
        if (type.is_derived_from(checkedType))
            check(where, *asset, reports);
    }
}

std::map<std::string, std::pair<rttr::type, ComponentCheck>>& ComponentChecks()
{
    static std::map<std::string, std::pair<rttr::type, ComponentCheck>> checks;
    return checks;
}

// Scenes are built into a scene of their own and unloaded once checked.
class SceneScope {
public:
    explicit SceneScope(const std::string& name) : scene_(Engine::Runtime::Current().CreateScene(name)) {}
    // Runs on every way out of VerifyScene, also when building or a check throws, so one scene's
    // objects do not stay around while the next file is checked.
    ~SceneScope() { Engine::Runtime::Current().UnloadScene(scene_); }
    // A copy would unload the same scene a second time.
    SceneScope(const SceneScope&) = delete;
    SceneScope& operator=(const SceneScope&) = delete;
    Engine::Scene& scene() { return *scene_; }

private:
    Engine::Scene* scene_;
};

void VerifyScene(const fs::path& relative, const std::string& where, std::vector<Report>& reports)
{
    const auto document = Engine::Content::ReadJson(where);
    if (!document)
        return;
    const std::string name = AssetName(relative);
    SceneScope scope(name);
    Engine::SceneLoader::Build(scope.scene(), *document, name);
    for (Engine::SceneObject* root : scope.scene().GetRootObjects()) {
        root->VisitDepthFirst(true, [&](const Engine::SceneObject& object) {
            for (Engine::Component* component : object.components()) {
                const rttr::type componentType = rttr::type::get(*component);
                const std::string type = componentType.get_name().to_string();
                // Gives a location such as "scenes/menu.json: object 'Canvas/Title', component
                // 'Label'", shared by the field reports and the component checks.
                const std::string place = where + ": object '" + ObjectPath(object) + "', component '" + type + "'";
                VerifyFields(*component, place, reports);
                for (const auto& entry : ComponentChecks()) {
                    const auto& [checkedType, check] = entry.second;
                    if (componentType.is_derived_from(checkedType))
                        check(place, *component, reports);
                }
            }
            return true;
        });
    }
}

std::map<std::string, FileCheck>& FolderChecks()
{
    static std::map<std::string, FileCheck> checks;
    return checks;
}

std::map<std::string, FileCheck>& FileChecks()
{
    static std::map<std::string, FileCheck> checks;
    return checks;
}

// Setting a check for a key that has one replaces it, so a folder or file has at most one check.
void SetCheck(std::map<std::string, FileCheck>& checks, const std::string& key, FileCheck check)
{
    if (check)
        checks[key] = std::move(check);
    else
        checks.erase(key);
}

// An empty array passes, since all_of holds when there are no elements. That is why "scenes" is
// tested for emptiness separately, while an empty "tags" is accepted.
bool IsTextList(const nlohmann::json& value)
{
    return value.is_array() && std::all_of(value.begin(), value.end(), [](const auto& item) { return item.is_string(); });
}

// The shape the runtime reads from the project file; anything else would leave the game
// without its build list, layers or names.
void VerifyProject(const std::string& where, std::vector<Report>& reports)
{
    const auto document = Engine::Content::ReadJson(where);
    if (!document)
        return;
    const auto error = [&](std::string message) {
        reports.push_back({where, {}, MessageSeverity::Error, std::move(message)});
    };
    // An array or a number at the top gets this single report, because the field checks below only
    // make sense for an object.
    if (!document->is_object()) {
        error("the project file is not an object; the build list would be empty");
        return;
    }
    const auto scenes = document->find("scenes");
    // "scenes" is the one required field. The comparison with end() must come first, as the
    // iterator may not be dereferenced otherwise.
    if (scenes == document->end() || !IsTextList(*scenes) || scenes->empty())
        error("\"scenes\" is not a list of scene names; the build list would be empty");
    // From here on the fields are optional: a missing one is fine, and only a present one of the
    // wrong shape is reported.
    for (const char* name : {"productName", "companyName", "version"})
        if (const auto field = document->find(name); field != document->end() && !field->is_string())
            error("\"" + std::string(name) + "\" is not a text");
    if (const auto layers = document->find("layers"); layers != document->end() && !layers->is_object())
        error("\"layers\" is not an object of layer names");
    if (const auto tags = document->find("tags"); tags != document->end() && !IsTextList(*tags))
        error("\"tags\" is not a list of texts");
    // An empty list is refused as well. Within a level, contains() has to precede ["name"],
    // because the const subscript requires the key to exist.
    if (const auto levels = document->find("qualityLevels"); levels != document->end())
        if (!levels->is_array() || levels->empty() || !std::all_of(levels->begin(), levels->end(), [](const auto& level) {
                return level.is_object() && level.contains("name") && level["name"].is_string();
            }))
            error("\"qualityLevels\" is not a list of levels with a name each; the engine's own levels would be used");
}

// The resource loader names the asset in its field problems ("Resource '<name>': field
// ..."). A resource loaded through another one's reference is read while the other is
// checked; its problems still belong to its own file.
std::string FileOfProblem(const std::string& message, const std::string& where)
{
    constexpr std::string_view prefix = "Resource '";
    if (!message.starts_with(prefix))
        return where;
    const auto end = message.find("': ", prefix.size());
    if (end == std::string::npos)
        return where;
    // The prefix is 10 characters long, so in "Resource 'items/sword': field ..." the quote is
    // found at 21 and the 11 characters between them give "resources/items/sword.json".
    const std::string file = "resources/" + message.substr(prefix.size(), end - prefix.size()) + ".json";
    // A name without a matching file leaves the problem with the file being checked.
    return fs::exists(Engine::Content::Path(file)) ? file : where;
}

// Runs a check, reporting what it logs against the file.
void RunCheck(const std::string& where, const std::function<void(std::vector<Report>&)>& check,
              std::vector<Report>& reports)
{
    // Kept apart from `reports` so that the logged problems of a file can be listed before the
    // reports of its rules.
    std::vector<Report> ruleReports;
    // Must exist before the check starts, to collect what it logs. The exception logged below
    // falls into the capture too, so a check that throws ends up as a report against its file and
    // the remaining files are still verified.
    Engine::LogCapture log;
    try {
        check(ruleReports);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
    // Plain log lines are dropped. Everything else becomes an Error, a logged warning included,
    // and therefore fails the run.
    for (const Engine::LogMessage& line : log.Messages())
        if (line.type != Engine::LogType::Log)
            reports.push_back({FileOfProblem(line.message, where), {}, MessageSeverity::Error, line.message});
    reports.insert(reports.end(), ruleReports.begin(), ruleReports.end());
}

std::vector<fs::path> ContentFiles(const fs::path& root)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().lexically_relative(root));
    // Directory iteration has no specified order; sorting makes the reports come out in the same
    // order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

void SetFolderCheck(const std::string& folder, FileCheck check) { SetCheck(FolderChecks(), folder, std::move(check)); }

void SetFileCheck(const std::string& file, FileCheck check) { SetCheck(FileChecks(), file, std::move(check)); }

// The type's name is the map key, so each type has one check and the checks run in name order. The
// type itself is stored beside the check because the derivation test needs it.
void SetTypeCheck(const rttr::type& type, AssetCheck check)
{
    const std::string name(type.get_name());
    if (check)
        TypeChecks().insert_or_assign(name, std::make_pair(type, std::move(check)));
    else
        TypeChecks().erase(name);
}

void SetComponentCheck(const rttr::type& type, ComponentCheck check)
{
    const std::string name(type.get_name());
    if (check)
        ComponentChecks().insert_or_assign(name, std::make_pair(type, std::move(check)));
    else
        ComponentChecks().erase(name);
}

bool IsFailure(const Report& report)
{
    return report.severity == MessageSeverity::Error || report.severity == MessageSeverity::Internal;
}

std::string FormatReport(const Report& report)
{
    std::string text = std::string(SeverityName(report.severity)) + ": " + report.where;
    // Load problems have no field and read "Error: scenes/menu.json: <message>".
    if (!report.field.empty())
        text += ": field '" + report.field + "'";
    return text + ": " + report.message;
}

void VerifyFields(rttr::instance object, const std::string& where, std::vector<Report>& reports,
                  const std::string& place)
{
    // An invalid instance has no fields to read and adds no report.
    if (object.is_valid())
        VerifyMembers(object, where, place, reports);
}

std::vector<Report> VerifyContent()
{
    // Stays in scope until the return, so the file checks at the end run outside play mode too.
    Engine::ScopedPlayMode authoring(false, true);
    std::vector<Report> reports;
    const fs::path root = Engine::Content::Root();
    // Iterating a folder that does not exist would throw, so this case ends with one report, and
    // no file check runs.
    if (!fs::is_directory(root)) {
        reports.push_back({root.string(), {}, MessageSeverity::Error, "the content folder does not exist"});
        return reports;
    }
    for (const fs::path& relative : ContentFiles(root)) {
        const std::string where = relative.generic_string();
        // For a file directly under the root the first segment is the file name itself, so
        // "project.json" matches neither built-in folder and gets to its own branch.
        const std::string folder = relative.begin()->string();
        const auto folderCheck = FolderChecks().find(folder);
        RunCheck(
            where,
            [&](std::vector<Report>& ruleReports) {
                // The built-in folders are tested first: a folder check registered for "resources"
                // or "scenes" is not reached.
                if (folder == "resources")
                    VerifyResource(relative, where, ruleReports);
                else if (folder == "scenes")
                    VerifyScene(relative, where, ruleReports);
                else if (folderCheck != FolderChecks().end())
                    folderCheck->second(where, ruleReports);
                else if (where == "project.json")
                    VerifyProject(where, ruleReports);
                else
                    Engine::Content::ReadJson(where);
            },
            reports);
    }
    for (const auto& entry : FileChecks()) {
        const auto& file = entry.first;
        const auto& check = entry.second;
        // The registered name stands in for the file, so whatever the check logs is reported
        // against it even when nothing by that name was loaded.
        RunCheck(file, [&](std::vector<Report>& ruleReports) { check(file, ruleReports); }, reports);
    }
    return reports;
}

int Run(std::ostream& out)
{
    const std::vector<Report> reports = VerifyContent();
    int failures = 0;
    int warnings = 0;
    for (const Report& report : reports) {
        out << FormatReport(report) << '\n';
        // Internal reports are counted among the errors; Info reports are printed but enter
        // neither count.
        failures += IsFailure(report) ? 1 : 0;
        warnings += report.severity == MessageSeverity::Warning ? 1 : 0;
    }
    out << "Asset verifier: " << failures << " errors, " << warnings << " warnings in "
        << Engine::Content::Root().string() << '\n';
    // A warning from a verify rule leaves the exit code at 0, whereas a warning logged during
    // loading has already become an Error in RunCheck and gives 1.
    return failures == 0 ? 0 : 1;
}

} // namespace Qor::AssetVerifier
