#pragma once

#include "foundation/verifier/verify_attributes.h"

#include <rttr/instance.h>

#include <iosfwd>
#include <string>
#include <vector>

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
void VerifyFields(rttr::instance object, const std::string& where, std::vector<Report>& reports);

// Loads and checks every authored file under the content root, in path order: data assets
// under resources/ (through Resources), scenes under scenes/ (through the scene loader) and
// any other JSON file, which must parse. Anything the loaders log as a warning or worse is
// reported as an error of that file. Runs outside play mode, as the authoring tools do, in
// the current runtime.
std::vector<Report> VerifyContent();

// The command-line mode: verifies the content, prints each report and a summary line, and
// returns the process exit code, 1 when anything failed.
int Run(std::ostream& out);

} // namespace Qor::AssetVerifier
