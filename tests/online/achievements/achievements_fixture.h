/*
 * Common ground for the achievement tests: it gives them a fresh player record, a games service in
 * memory and a manager started inside a scene. A test that needs sign-in calls UseLocalService
 * first and StartIn second, then reads the outcome through Counts and Reports. Both sides must be
 * built from matching entries, because the service knows an achievement by its report id and the
 * game by its own id.
 */
#pragma once

#include "engine/core/application.h"
#include "engine/core/asset.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/services/games_service.h"
#include "engine/services/local_games_service.h"
#include "foundation/utilities/scene_utility.h"
#include "game/player/local_player.h"
#include "game/player/player_record.h"
#include "online/achievements/mw_achievement.h"
#include "online/achievements/mw_achievements_manager.h"
#include "online/social/games_service_plugin.h"
#include "support/engine_fixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace OnlineTests {

// Counts are stored under id, reports go out under reportId, and target is the count that makes
// 100 percent.
struct AchievementEntry {
    std::string id;
    std::int32_t target;
    std::string reportId;
};

inline std::vector<AchievementEntry> GameAchievements()
{
    // Expected percentages in the tests follow from these targets: 3 of 5 is 60, 5 of 25 is 20 and
    // 2 of 1000 is 0.2.
    return {{"001_HotelStars", 5, "CgkI_stars"},
            {"002_MissionsComplete", 25, "CgkI_missions"},
            {"004_LaserpointerDistance", 1000, "CgkI_distance"},
            {"005_SmasherAmount", 50, "CgkI_smasher"}};
}

// A running game with a fresh player record, the local games service in memory listing
// the achievements, and scenes built by the test. Scene loads through the scene utility
// are recorded with their game time.
class AchievementsTest : public TestSupport::EngineTest {
protected:
    struct Load {
        std::string scene;
        float time;
    };

    AchievementsTest() : EngineTest(Engine::RuntimeOptions{false, false}) {}

    void SetUp() override
    {
        // The player is a single shared instance, so without a new record the counts of an earlier
        // test would carry over.
        Mewsly::LocalPlayer::Instance()->Record(std::make_shared<Mewsly::PlayerRecord>());
        loadListener_ = Qor::Utilities::SceneUtility::OnStartLoadLevel.Add(
            [this](const std::string& scene) { loads_.push_back({scene, Engine::Time::time()}); });
        Engine::SceneManager::RegisterScene("Main", [](Engine::Scene&) {});
    }

    void TearDown() override
    {
        // The event is static and its listener writes to loads_ through this, so it must be gone
        // before the fixture is destroyed.
        Qor::Utilities::SceneUtility::OnStartLoadLevel.Remove(loadListener_);
        Mewsly::LocalPlayer::Instance()->Record(nullptr);
    }

    // The local games service, registered and initialized, answering sign-ins so.
    Engine::LocalGamesService& UseLocalService(Engine::SignInOutcome outcome,
                                               const std::vector<AchievementEntry>& entries = GameAchievements())
    {
        Engine::LocalGamesService::Settings settings{outcome, {}};
        for (const AchievementEntry& entry : entries)
            settings.achievements.push_back({entry.reportId, false});
        // Held as a member to keep the plugin alive while a test uses the returned service. A
        // second call replaces it, so an earlier reference should not be used after that.
        plugin_ = Qor::Platform::Social::LocalGamesServicePlugin::Register(settings);
        plugin_->Initialize({});
        return *plugin_->service();
    }

    static std::vector<Engine::Handle<Qor::Platform::Social::Achievements::SerializedAchievement>>
    MakeAchievements(const std::vector<AchievementEntry>& entries)
    {
        std::vector<Engine::Handle<Qor::Platform::Social::Achievements::SerializedAchievement>> list;
        for (const AchievementEntry& entry : entries) {
            // Created as the game's class but listed through handles of the framework's class.
            // Each call makes new assets, so two lists share no state.
            auto* asset = Engine::DataAsset::Create<Mewsly::MWAchievement>();
            asset->id = entry.id;
            asset->gameServicesId = entry.reportId;
            asset->targetValue = entry.target;
            list.emplace_back(asset);
        }
        return list;
    }

    // Builds the scene with a manager holding the achievements, loads it and runs the
    // frame in which it starts.
    Mewsly::MWAchievementsManager* StartIn(const std::string& sceneName, bool loginOnAwake = true,
                                           const std::vector<AchievementEntry>& entries = GameAchievements())
    {
        auto list = MakeAchievements(entries);
        // The list is captured by value because the scene builder outlives this call. Loading the
        // scene again would reuse the same assets.
        Engine::SceneManager::RegisterScene(sceneName, [list, loginOnAwake](Engine::Scene& scene) {
            auto* object = Engine::SceneObject::Create("AchievementsManager", &scene);
            auto* manager = object->AddComponent<Mewsly::MWAchievementsManager>();
            manager->achievements = list;
            manager->loginOnAwake = loginOnAwake;
        });
        Engine::SceneManager::LoadScene(sceneName);
        // The manager has to be loaded and started before Instance() is read. Callers check the
        // result for null before using it.
        Frames(2);
        return Mewsly::MWAchievementsManager::Instance();
    }

    // Gives the live map of the current record, so a write through it changes the count without a
    // report or a save. It needs the record that SetUp installs.
    static std::map<std::string, std::int32_t>& Counts()
    {
        return Mewsly::LocalPlayer::Instance()->Record()->AchievementProgress();
    }
    // Refers to the service's own list, so ClearReports empties what an earlier reference shows.
    static const std::vector<Engine::GamesService::ProgressReport>& Reports()
    {
        return Engine::GamesService::Current().progressReports();
    }

    // As a member it spans SetUp, the test body and TearDown.
    Engine::ScopedPlayMode playing_{true};
    std::shared_ptr<Qor::Platform::Social::LocalGamesServicePlugin> plugin_;
    std::vector<Load> loads_;
    Engine::CallbackId loadListener_{};
};

} // namespace OnlineTests
