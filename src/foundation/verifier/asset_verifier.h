#pragma once

#include "foundation/verifier/verify_attributes.h"

#include <rttr/instance.h>
#include <rttr/type.h>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Engine {
class Component;
class DataAsset;
}

namespace Qor::AssetVerifier {

// One failed rule, or one problem met while loading an asset.
struct Report {
    std::string where; // the file, and for scenes the object and component
    std::string field; // "entries[2].name"; empty for load problems
    MessageSeverity severity = MessageSeverity::Error;
    std::string message;

    friend bool operator==(const Report&, const Report&) = default;
};

// Errors and misapplied rules fail; infos and warnings do not.
bool IsFailure(const Report& report);
// "Error: <where>: field '<field>': <message>"
std::string FormatReport(const Report& report);

// Checks every verify rule on the registered fields of the object, and on the fields of the
// class values it holds, in lists too. Referenced engine objects are checked on their own.
// `place` leads the field paths of the reports (an asset written inline in another's file).
void VerifyFields(rttr::instance object, const std::string& where, std::vector<Report>& reports,
                  const std::string& place = {});

// A check of one content file (its path relative to the content root), added by the layer
// that owns that content, since the verifier sits below it. What the check logs as a
// warning or worse, and what it reports, counts against that file.
using FileCheck = std::function<void(const std::string& file, std::vector<Report>& reports)>;
// Files under the folder (the first path segment, such as "localization") are loaded by
// the check in place of the plain JSON parse. An empty check removes it.
void SetFolderCheck(const std::string& folder, FileCheck check);
// A check of every data asset under resources/ of the type or of a type derived from it,
// added by the layer that owns the type. It runs once the asset's file has been loaded and
// its fields checked; what it logs as a warning or worse, and what it reports, counts
// against that file. An empty check removes it.
using AssetCheck = std::function<void(const std::string& file, Engine::DataAsset& asset, std::vector<Report>& reports)>;
void SetTypeCheck(const rttr::type& type, AssetCheck check);
// A check of every component in a scene of the type or of a type derived from it, added by
// the layer that owns the type, for rules over a component and the objects around it. It
// runs once the scene is built and its components' fields are checked; `where` names the
// scene file, object and component as field reports do.
using ComponentCheck = std::function<void(const std::string& where, Engine::Component& component, std::vector<Report>& reports)>;
void SetComponentCheck(const rttr::type& type, ComponentCheck check);
// Runs once after every file has been loaded, whether or not the file exists: for content
// that must be there, or that must agree with other content. An empty check removes it.
void SetFileCheck(const std::string& file, FileCheck check);

// Loads and checks every authored file under the content root, in path order: data assets
// under resources/ (through Resources, the assets written inline in them and the type
// checks included), scenes under scenes/ (through the scene loader) and
// any other JSON file, which must parse (the project file must also have the shape the
// runtime reads). Then the file checks run. Anything the loaders log as a warning or worse is
// reported as an error of that file. Runs outside play mode, as the authoring tools do, in
// the current runtime.
std::vector<Report> VerifyContent();

// The command-line mode: verifies the content, prints each report and a summary line, and
// returns the process exit code, 1 when anything failed.
int Run(std::ostream& out);

} // namespace Qor::AssetVerifier
