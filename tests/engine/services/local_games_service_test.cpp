/*
 * Tests a games service that runs on the local machine, first by itself and then behind the
 * engine's GamesService. Called directly, it answers inside the call and, when given a file, keeps
 * the user and the percentages there. Behind GamesService the answers arrive in a later frame, and
 * a sign-in the service leaves unanswered gets false once the timeout has passed.
 */
#include "engine/services/games_service.h"
#include "engine/services/local_games_service.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

using Engine::GamesService;
using Engine::LocalGamesService;
using Engine::SignInOutcome;

// The order matters: tests look achievements up by index, 0 for the visible one and 1 for the
// hidden one.
LocalGamesService::Settings TwoAchievements(SignInOutcome outcome)
{
    return {outcome, {{"CgkI_stars", false}, {"CgkI_secret", true}}};
}

class LocalGamesServiceTest : public TestSupport::EngineTest {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mewsly-games-" + std::to_string(::getpid()));
};

TEST_F(LocalGamesServiceTest, ASignedInUserIsRememberedAcrossRunsUntilASignInFails)
{
    const auto file = folder / "games-service.json";
    {
        LocalGamesService first(TwoAchievements(SignInOutcome::Success), file);
        EXPECT_FALSE(first.HasSignedInUser());
        first.SignIn([](bool) {});
        // The scope ends after this report, so the second instance can know the user and the 40
        // percent only from the file.
        first.ReportProgress("CgkI_stars", 40, [](bool) {});
    }
    LocalGamesService second(TwoAchievements(SignInOutcome::Failure), file);
    EXPECT_TRUE(second.HasSignedInUser()) << "a second start finds the user";
    EXPECT_EQ(second.achievements()[0].percentCompleted, 40.0);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    // An empty optional tells a callback that never ran from one that answered false.
    std::optional<bool> answer;
    second.SignIn([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
    // The failed sign-in has also cleared the stored user, so a fresh instance finds none although
    // its own outcome is Success.
    EXPECT_FALSE(LocalGamesService(TwoAchievements(SignInOutcome::Success), file).HasSignedInUser());
}

TEST_F(LocalGamesServiceTest, PercentagesAreCappedAndCompleteAtAHundred)
{
    // The clock is passed in and fixed, which lets the report date be compared exactly.
    LocalGamesService service(TwoAchievements(SignInOutcome::Success), {}, [] { return std::int64_t{1700000000}; });
    service.SignIn([](bool) {});
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    service.ReportProgress("CgkI_stars", 59.4, record);
    EXPECT_FALSE(service.achievements()[0].completed);
    service.ReportProgress("CgkI_stars", 120, record);
    service.ReportProgress("CgkI_unknown", 10, record);
    // 59.4 and 120 are both accepted, the latter stored as 100, while an id outside the settings
    // answers false.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
    const auto& stars = service.achievements()[0];
    EXPECT_EQ(stars.percentCompleted, 100.0);
    EXPECT_TRUE(stars.completed);
    EXPECT_EQ(stars.lastReportedDate, 1700000000);
    EXPECT_TRUE(service.achievements()[1].hidden) << "hidden flags are authored";
}

TEST_F(LocalGamesServiceTest, TheServiceAnswersInALaterFrameAndATimeOutAnswersFalseOnce)
{
    GamesService& games = GamesService::Current();
    std::vector<std::string> answers;
    games.Authenticate([&](bool ok) { answers.push_back("no client " + std::to_string(ok)); });
    EXPECT_THAT(answers, ::testing::IsEmpty());
    Step();
    EXPECT_EQ(answers, std::vector<std::string>{"no client 0"});

    auto service = std::make_shared<LocalGamesService>(TwoAchievements(SignInOutcome::NoAnswer));
    games.Activate(service);
    games.SetTimeout(0.5);
    answers.clear();
    games.Authenticate([&](bool ok) { answers.push_back("silent " + std::to_string(ok)); });
    // Twenty steps of 0.05 s make 1 s, twice the timeout, so a second answer would have had time
    // to show up.
    Frames(20, 0.05f);
    EXPECT_EQ(answers, std::vector<std::string>{"silent 0"});
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "did not answer the sign-in within 0.5 s"));
    EXPECT_FALSE(games.IsAuthenticated());

    service->SetSignInOutcome(SignInOutcome::Success);
    games.Authenticate([&](bool ok) { answers.push_back("later " + std::to_string(ok)); });
    Step();
    EXPECT_EQ(answers.back(), "later 1");
    EXPECT_TRUE(games.IsAuthenticated());
    games.ReportProgress("CgkI_stars", 59.4);
    games.ReportProgress("CgkI_stars", 120);
    // GamesService keeps 120 as reported; the cap at 100 belongs to the local service.
    EXPECT_THAT(games.progressReports(), ::testing::ElementsAre(GamesService::ProgressReport{"CgkI_stars", 59.4},
                                                                GamesService::ProgressReport{"CgkI_stars", 120}));
}

TEST_F(LocalGamesServiceTest, AnOutcomeIsReadFromItsName)
{
    EXPECT_EQ(LocalGamesService::ParseOutcome("success"), SignInOutcome::Success);
    EXPECT_EQ(LocalGamesService::ParseOutcome("failure"), SignInOutcome::Failure);
    EXPECT_EQ(LocalGamesService::ParseOutcome("cancel"), SignInOutcome::Cancel);
    EXPECT_EQ(LocalGamesService::ParseOutcome("none"), SignInOutcome::NoAnswer);
    EXPECT_EQ(LocalGamesService::ParseOutcome("Success"), std::nullopt);
}

} // namespace
