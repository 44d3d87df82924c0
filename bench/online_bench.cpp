// The main thread's cost of the online services on the hot paths: a count change of an
// achievement with the player's save (the smasher makes one for every item that hits the
// floor), and the post of one analytics hit.
#include "device/settings/runtime_player_settings.h"
#include "engine/core/application.h"
#include "engine/core/asset.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/http_client.h"
#include "game/player/local_player.h"
#include "game/player/realistic_record.h"
#include "online/achievements/mw_achievement.h"
#include "online/achievements/mw_achievements_manager.h"
#include "online/analytics/google_analytics.h"
#include "online/social/games_service_plugin.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// A runtime with a preference file of its own, the realistic record, and the manager
// with the game's achievements, signed in to the local games service.
class OnlineScene {
public:
    OnlineScene() : folder_(std::filesystem::temp_directory_path() / ("mewsly-online-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::PlayerPrefs::SetStorePath(folder_ / "prefs.sqlite");
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        Mewsly::LocalPlayer::Instance()->Record(PlayerTests::MakeRealisticRecord());
        Engine::LocalGamesService::Settings settings{Engine::SignInOutcome::Success, {}};
        const char* ids[] = {"001_HotelStars", "002_MissionsComplete", "003_LaserpointerObjects",
                             "004_LaserpointerDistance", "005_SmasherAmount"};
        std::vector<Engine::Handle<Qor::Platform::Social::Achievements::SerializedAchievement>> list;
        for (const char* id : ids) {
            auto* asset = Engine::DataAsset::Create<Mewsly::MWAchievement>();
            asset->id = id;
            asset->gameServicesId = std::string("CgkI_") + id;
            asset->targetValue = 50;
            list.emplace_back(asset);
            settings.achievements.push_back({asset->gameServicesId, false});
        }
        Qor::Platform::Social::LocalGamesServicePlugin::Register(settings);
        Engine::SceneManager::RegisterScene("Hotel", [list](Engine::Scene& scene) {
            auto* manager = Engine::SceneObject::Create("Achievements", &scene)->AddComponent<Mewsly::MWAchievementsManager>();
            manager->achievements = list;
        });
        Engine::SceneManager::LoadScene("Hotel");
        runtime_->RunFrames(5);
    }
    ~OnlineScene()
    {
        Mewsly::LocalPlayer::Instance()->Record(nullptr);
        runtime_.reset();
        Engine::PlayerPrefs::SetStorePath({});
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    Engine::Runtime& runtime() { return *runtime_; }

private:
    Engine::ScopedPlayMode playing_{true};
    std::filesystem::path folder_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

void BM_ChangeProgressWithSave(benchmark::State& state)
{
    OnlineScene scene;
    if (!Mewsly::MWAchievementsManager::IsAuthenticated())
        state.SkipWithError("not signed in");
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Mewsly::MWAchievementsManager::ChangeProgress("005_SmasherAmount", 1, true));
        if (++n % 16 == 0) {
            state.PauseTiming();
            scene.runtime().Step(); // the answers of the reports arrive
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ChangeProgressWithSave)->Unit(benchmark::kMicrosecond);

// Posts to a loopback port where nothing listens: the worker's attempts fail at once, and
// only the main thread's part is timed. The queue drains between the batches.
void BM_PostAnalyticsHit(benchmark::State& state)
{
    OnlineScene scene;
    for (auto& pair : Qor::Platform::RuntimePlayerSettings::Instance()->data)
        if (pair.key == Qor::Platform::Tracking::GoogleAnalytics::EndpointSetting)
            pair.value = "http://127.0.0.1:9/collect";
    Qor::Platform::Tracking::GoogleAnalytics::SessionStart("UA-BENCH");
    int n = 0;
    for (auto _ : state) {
        Qor::Platform::Tracking::GoogleAnalytics::LogEvent("Shop", "Buy", "Sofa", 40);
        if (++n % 32 == 0) {
            state.PauseTiming();
            const auto last = Qor::Platform::Tracking::GoogleAnalytics::LastRequest();
            for (int i = 0; i < 2000 && last && !last->isDone(); ++i)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            scene.runtime().Step();
            state.ResumeTiming();
        }
    }
    for (auto& pair : Qor::Platform::RuntimePlayerSettings::Instance()->data)
        if (pair.key == Qor::Platform::Tracking::GoogleAnalytics::EndpointSetting)
            pair.value.clear();
    Qor::Platform::Tracking::GoogleAnalytics::Reset();
}
BENCHMARK(BM_PostAnalyticsHit)->Unit(benchmark::kMicrosecond);

} // namespace
