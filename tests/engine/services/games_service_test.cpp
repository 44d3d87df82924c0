/*
 * Follows the sign-in flag and the progress reports of the current games service, which start
 * afresh with each new engine runtime. Reports are kept as given, so 120 is not cut to 100.
 */
#include "engine/services/games_service.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::GamesService;

class GamesServiceTest : public TestSupport::EngineTest {};

TEST_F(GamesServiceTest, SignedOutUntilASignInAndProgressReportsAreRecordedAsGiven)
{
    GamesService& service = GamesService::Current();
    EXPECT_FALSE(service.IsAuthenticated());
    service.SetAuthenticated(true);
    EXPECT_TRUE(GamesService::Current().IsAuthenticated());

    service.ReportProgress("CgkI_cats", 59.4);
    service.ReportProgress("CgkI_stars", 120);
    EXPECT_THAT(service.progressReports(),
                ::testing::ElementsAre(GamesService::ProgressReport{"CgkI_cats", 59.4},
                                       GamesService::ProgressReport{"CgkI_stars", 120}));

    // The old runtime is destroyed before the new one is built, so the two never exist together.
    // Afterwards the service is fetched again through Current.
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    EXPECT_FALSE(GamesService::Current().IsAuthenticated()) << "each runtime starts signed out";
    EXPECT_TRUE(GamesService::Current().progressReports().empty());
}

} // namespace
