#pragma once

#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// One report a verifier fixture must give: its file, its field (empty: a problem the loader
// logged), its severity and a part of its message.
struct ExpectedReport {
    std::string file;
    std::string field;
    Qor::AssetVerifier::MessageSeverity severity;
    std::string text;
};

// Every report about a file of the fixture folder is one of the expected, and every expected
// one is reported. Reports about files the folder lacks (checks of other layers' content)
// are theirs and pass.
inline void ExpectExactlyTheseReports(const std::vector<Qor::AssetVerifier::Report>& reports,
                                      const std::vector<ExpectedReport>& expected)
{
    std::vector<bool> matched(expected.size(), false);
    for (const Qor::AssetVerifier::Report& report : reports) {
        // A scene's reports name the object and component after the file.
        const std::string file = report.where.substr(0, report.where.find(": "));
        if (!std::filesystem::exists(Engine::Content::Path(file)))
            continue;
        bool known = false;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ExpectedReport& e = expected[i];
            if (!matched[i] && report.where == e.file && report.field == e.field && report.severity == e.severity &&
                report.message.find(e.text) != std::string::npos) {
                matched[i] = known = true;
                break;
            }
        }
        EXPECT_TRUE(known) << "unexpected: " << Qor::AssetVerifier::FormatReport(report);
    }
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(matched[i]) << "missing: " << expected[i].file << " '" << expected[i].field << "' "
                                << expected[i].text;
}

} // namespace TestSupport
