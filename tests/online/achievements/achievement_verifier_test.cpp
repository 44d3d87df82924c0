/*
 * Runs the asset verifier over a single achievement and over a manager's list, then compares the
 * failures. Reports on unrelated fields are filtered out, so they cannot disturb the expected
 * messages.
 */
#include "online/achievements/achievements_fixture.h"

#include "foundation/verifier/asset_verifier.h"

#include <gmock/gmock.h>

namespace {

using OnlineTests::AchievementsTest;
using Qor::AssetVerifier::Report;

// Accepts targetValue anywhere in the field name, so a longer path ending in it counts too, while
// "achievements" must match exactly.
std::vector<std::string> Messages(rttr::instance object)
{
    std::vector<Report> reports;
    Qor::AssetVerifier::VerifyFields(object, "test", reports);
    std::vector<std::string> out;
    for (const Report& report : reports)
        if (Qor::AssetVerifier::IsFailure(report) && report.field.find("targetValue") != std::string::npos)
            out.push_back(report.field + ": " + report.message);
        else if (Qor::AssetVerifier::IsFailure(report) && report.field == "achievements")
            out.push_back(report.field + ": " + report.message);
    return out;
}

TEST_F(AchievementsTest, TheVerifierWantsDistinctIdsAndTargetsOfAtLeastOne)
{
    auto list = MakeAchievements({{"001_HotelStars", 5, "a"}, {"002_MissionsComplete", 0, "b"}});
    auto* zero = static_cast<Mewsly::MWAchievement*>(list[1].Get());
    EXPECT_THAT(Messages(*zero), ::testing::ElementsAre(::testing::StartsWith("targetValue: ")));
    // Changes the asset itself, which the list refers to by handle, so the manager below receives
    // two valid targets.
    zero->targetValue = 1;
    EXPECT_THAT(Messages(*zero), ::testing::IsEmpty());

    auto* object = Engine::SceneObject::Create("Achievements");
    auto* manager = object->AddComponent<Mewsly::MWAchievementsManager>();
    manager->achievements = list;
    EXPECT_THAT(Messages(*manager), ::testing::IsEmpty());
    // Only the game id repeats, since the service id is "c" and not "a". The pair yields a single
    // message.
    manager->achievements.push_back(MakeAchievements({{"001_HotelStars", 5, "c"}})[0]);
    EXPECT_THAT(Messages(*manager),
                ::testing::ElementsAre("achievements: The achievement id '001_HotelStars' is used twice."));
}

} // namespace
