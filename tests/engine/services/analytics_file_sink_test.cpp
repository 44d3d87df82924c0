/*
 * Checks that the sink stores events as JSON lines. Events go in through Send, are on disk at the
 * latest once the sink is destroyed, and are read back here line by line.
 */
#include "engine/services/analytics_file_sink.h"
#include "support/engine_fixture.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class AnalyticsFileSinkTest : public TestSupport::EngineTest {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mewsly-analytics-" + std::to_string(::getpid()));
};

TEST_F(AnalyticsFileSinkTest, EachEventBecomesOneJsonLineAppendedToTheFile)
{
    const auto file = folder / "analytics.jsonl";
    // Both runs open the same path, so a sink that truncated it would leave one line, not two. The
    // refused event must add none, and the newline in the value must be escaped or getline would
    // split the record.
    for (int run = 0; run < 2; ++run) {
        Engine::AnalyticsFileSink sink(file);
        EXPECT_EQ(sink.Send({"Consumables", {{"Bought", "Energie\"riegel\n"}}}), Engine::AnalyticsResult::Ok);
        EXPECT_EQ(sink.Send({"", {}}), Engine::AnalyticsResult::InvalidData);
    } // the destructor writes what waits
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u) << "appended, run after run";
    for (const auto& line : lines) {
        EXPECT_EQ(line["name"], "Consumables");
        EXPECT_EQ(line["parameters"]["Bought"], "Energie\"riegel\n");
    }
}

} // namespace
