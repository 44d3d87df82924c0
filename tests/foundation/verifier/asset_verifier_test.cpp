/*
 * Runs the asset verifier over a content folder made for these tests and compares its reports with
 * the known faults in it. The types declared here carry verify rules as metadata on their
 * registered fields; VerifyContent loads the files, walks those fields and returns one list of
 * reports. Reports with a field name come from rules, and those without one come from loading. The
 * content root, the localization lookup and the type checks are shared by the process, so each
 * must be put back after use.
 */
#include "support/engine_fixture.h"

#include "engine/core/application.h"
#include "engine/core/asset.h"
#include "engine/core/content.h"
#include "engine/reflection/registration.h"
#include "foundation/verifier/asset_verifier.h"
#include "foundation/verifier/verify_attributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace Qor::AssetVerifier {
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Report. With it, a failed comparison prints readable reports.
void PrintTo(const Report& report, std::ostream* out) { *out << FormatReport(report); }
} // namespace Qor::AssetVerifier

namespace VerifierTests {

using namespace Qor::AssetVerifier;
using namespace Qor::AssetVerifier::Attributes;

// A plain value type with a rule on its own field, used to check that the verifier descends into
// nested values and lists.
struct Entry {
    std::string name = "entry";
};

// The defaults satisfy each rule registered below, given the fixture's lookup for nameKey. A file
// is therefore reported only for the fields it sets badly, and a default that broke its rule would
// add reports to the expected list.
class RuleAsset : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    std::string title = "Untitled";
    std::vector<int> clips{1};
    std::vector<Engine::Handle<Engine::DataAsset>> links;
    std::string nameKey = "Cat.Name.Known";
    float speed = 1;
    int count = 0;
    float ratio = 0.5f;
    int level = 1;
    Entry entry;
    std::vector<Entry> entries;
};

// Its integer field carries a rule meant for strings and collections, so it yields a report of
// Internal severity about the rule's use and not about the value.
class MisappliedAsset : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    int depth = 0;
};

// Two references with the same null rule at different severities: an empty settings is an error,
// an empty backup a warning.
class RuleComponent : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    Engine::Handle<RuleAsset> settings;
    Engine::Handle<RuleAsset> backup;
};

// The severity is changed through a setter, so the rule is prepared here and returned by value for
// use inside the registration chain.
VerifyNotNullAttribute WarningOnly()
{
    VerifyNotNullAttribute rule;
    rule.SetServerity(MessageSeverity::Warning);
    return rule;
}

class AssetVerifierTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/verifier/content");
        // Just this one key exists, so 'Cat.Name.Unknown' in the fixture must fail.
        VerifyLocalizationAvailableAttribute::SetLookup([](const std::string& id) { return id == "Cat.Name.Known"; });
    }
    void TearDown() override
    {
        // An empty function removes the lookup; otherwise later tests in the process would still
        // find the key.
        VerifyLocalizationAvailableAttribute::SetLookup({});
        Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    }
};

// Every rule, nested values and lists of them, scenes with inactive objects, and the load
// problems of data assets, scenes and other JSON files.
TEST_F(AssetVerifierTest, ReportsEveryBrokenFieldAndLoadProblemOfTheFixture)
{
    const std::vector<Report> reports = VerifyContent();

    const auto E = MessageSeverity::Error;
    const std::string room = "scenes/Hotel.json: object 'Hotel/Room', component 'VerifierTests.RuleComponent'";
    const std::string hotel = "scenes/Hotel.json: object 'Hotel', component 'VerifierTests.RuleComponent'";
    // The vectors are compared element by element, so the order counts too: resources come before
    // scenes, and 'Hotel' before its child 'Hotel/Room'. List indexes start at zero, so entries[1]
    // is the second entry, while the first one passes. The path links[0].title shows that rules
    // also apply to an asset reached through a link.
    const std::vector<Report> expectedRules = {
        {"resources/Broken.json", "title", E, "The field string value can not be null or empty."},
        {"resources/Broken.json", "clips", E, "The field value can not be empty."},
        {"resources/Broken.json", "links", E, "The list can not contain null elements."},
        {"resources/Broken.json", "nameKey", E, "The localization key 'Cat.Name.Unknown' does not exist."},
        {"resources/Broken.json", "speed", E, "The number value can not be less or equal than 0"},
        {"resources/Broken.json", "count", E, "The number value can not be less than 0"},
        {"resources/Broken.json", "ratio", E, "The number value can not be greater or equal than 1"},
        {"resources/Broken.json", "level", E, "The number value can not be greater than 36"},
        {"resources/Broken.json", "entry.name", E, "The field string value can not be null or empty."},
        {"resources/Broken.json", "entries[1].name", E, "The field string value can not be null or empty."},
        {"resources/Inline.json", "links[0].title", E, "The field string value can not be null or empty."},
        {"resources/Misapplied.json", "depth", MessageSeverity::Internal,
         "VerifyNotEmptyAttribute can only be applied to strings or collection types."},
        {hotel, "backup", MessageSeverity::Warning, "The field value can not be null."},
        {room, "settings", E, "The field value can not be null."},
    };
    std::vector<Report> rules;
    // An empty field marks a load problem, so this keeps just the reports made by rules.
    std::copy_if(reports.begin(), reports.end(), std::back_inserter(rules), [](const Report& r) { return !r.field.empty(); });
    EXPECT_EQ(rules, expectedRules);

    // Load problems are the loaders' own log lines, reported as errors of their file.
    const auto loadProblem = [&](const std::string& where, const std::string& text) {
        return std::any_of(reports.begin(), reports.end(), [&](const Report& r) {
            // The message is searched for a part of the text, because the loaders' log lines hold
            // more than the words checked here.
            return r.field.empty() && r.where == where && r.severity == E && r.message.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(loadProblem("catalogues/Missions.json", "is not valid JSON"));
    EXPECT_TRUE(loadProblem("resources/BadField.json", "field 'speed'"));
    EXPECT_TRUE(loadProblem("resources/Unknown.json", "VerifierTests.Missing"));
    EXPECT_TRUE(loadProblem("scenes/Hotel.json", "VerifierTests.NoSuchComponent"));
    EXPECT_FALSE(std::any_of(reports.begin(), reports.end(), [](const Report& r) { return r.where == "resources/Good.json"; }));

    EXPECT_TRUE(runtime().scenes().empty()) << "checked scenes are unloaded";
    EXPECT_TRUE(Engine::Application::isPlaying()) << "play mode is restored";
}

// A layer above adds a check per asset type: it sees every asset of the type or of a derived
// one, and what it logs counts against the asset's file.
TEST_F(AssetVerifierTest, TypeChecksSeeTheAssetsOfTheirType)
{
    std::vector<std::string> seen;
    // The lambda refers to the local list, so the check must be cleared before the test returns,
    // or a later verification would write to a list that no longer exists.
    SetTypeCheck(rttr::type::get<RuleAsset>(), [&](const std::string& file, Engine::DataAsset& asset, std::vector<Report>&) {
        seen.push_back(file);
        // A warning logged during the check must come back as a report of Error severity against
        // the file being checked.
        if (asset.name() == "Good")
            Engine::Log::Warning("the good one");
    });
    const std::vector<Report> reports = VerifyContent();
    SetTypeCheck(rttr::type::get<RuleAsset>(), {});

    // BadField.json is still visited although one of its fields failed to load. Misapplied.json is
    // absent because its type does not derive from RuleAsset.
    EXPECT_EQ(seen, (std::vector<std::string>{"resources/BadField.json", "resources/Broken.json", "resources/Good.json",
                                              "resources/Inline.json"}));
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [](const Report& r) {
        return r.where == "resources/Good.json" && r.severity == MessageSeverity::Error && r.message == "the good one";
    }));
}

TEST_F(AssetVerifierTest, CommandLineModePrintsReportsAndFailsOnErrors)
{
    std::ostringstream out;
    EXPECT_EQ(Qor::AssetVerifier::Run(out), 1);
    const std::string text = out.str();
    // The closing newline belongs to the expected text, so each report has to end its own line.
    EXPECT_NE(text.find("Error: resources/Broken.json: field 'clips': The field value can not be empty.\n"),
              std::string::npos);
    EXPECT_NE(text.find("Warning: " + std::string("scenes/Hotel.json: object 'Hotel', component "
                                                  "'VerifierTests.RuleComponent': field 'backup'")),
              std::string::npos);

    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/verifier/missing");
    std::ostringstream missing;
    EXPECT_EQ(Qor::AssetVerifier::Run(missing), 1) << "a missing content folder is an error, not an empty pass";
}

} // namespace VerifierTests

// Registration runs during static initialisation, before any test. The entry and entries fields
// have no rule of their own; their contents are checked through the rule on Entry's name.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::AssetVerifier::Attributes;
    using namespace VerifierTests;
    Class<Entry>("VerifierTests.Entry").Field("name", &Entry::name, VerifyNotNullOrEmpty{});
    Class<RuleAsset>("VerifierTests.RuleAsset")
        .Field("title", &RuleAsset::title, VerifyNotNullOrEmpty{})
        .Field("clips", &RuleAsset::clips, VerifyNotEmptyAttribute{})
        .Field("links", &RuleAsset::links, VerifyContiguousAttribute{})
        .Field("nameKey", &RuleAsset::nameKey, VerifyLocalizationAvailableAttribute{})
        .Field("speed", &RuleAsset::speed, VerifyGreaterAttribute(0))
        .Field("count", &RuleAsset::count, VerifyGreaterOrEqualAttribute(0))
        .Field("ratio", &RuleAsset::ratio, VerifyLessAttribute(1))
        .Field("level", &RuleAsset::level, VerifyLessOrEqualAttribute(36))
        .Field("entry", &RuleAsset::entry)
        .Field("entries", &RuleAsset::entries);
    Class<MisappliedAsset>("VerifierTests.MisappliedAsset").Field("depth", &MisappliedAsset::depth, VerifyNotEmptyAttribute{});
    Class<RuleComponent>("VerifierTests.RuleComponent")
        .Field("settings", &RuleComponent::settings, VerifyNotNullAttribute{})
        .Field("backup", &RuleComponent::backup, WarningOnly());
}
