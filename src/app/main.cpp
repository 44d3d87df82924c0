#include "device/settings/runtime_player_settings.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/services/analytics_file_sink.h"
#include "engine/services/http_client.h"
#include "foundation/verifier/asset_verifier.h"
#include "online/ads/ad_mediation_settings.h"
#include "online/social/games_service_plugin.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

void PrintUsage()
{
    std::printf("usage: mewsly [--frames N | --verify-assets]\n"
                "  --frames N       run N frames headless, then quit\n"
                "  --verify-assets  check every authored asset under content/, then quit\n");
}

} // namespace

int main(int argc, char** argv)
{
    int frames = -1;
    bool verifyAssets = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--verify-assets") == 0) {
            verifyAssets = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            PrintUsage();
            return 0;
        } else {
            PrintUsage();
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Engine::Runtime runtime(Engine::RuntimeOptions{true, true});
    if (verifyAssets)
        return Qor::AssetVerifier::Run(std::cout);
    // The desktop's games service is the local stand-in, found by the platform layer.
    Qor::Platform::Social::LocalGamesServicePlugin::Register();
    Mewsly::Platform::Ads::AdMediationSettings::Apply();
    Engine::HttpClient::Current().SetTimeouts(
        Qor::Platform::RuntimePlayerSettings::GetFloat("httpConnectTimeout", Engine::HttpClient::DefaultConnectTimeout),
        Qor::Platform::RuntimePlayerSettings::GetFloat("httpTotalTimeout", Engine::HttpClient::DefaultTotalTimeout));
    // Analytics events go to a file of the user's data, written off the main thread.
    Engine::Analytics::SetSink(std::make_shared<Engine::AnalyticsFileSink>(Engine::AnalyticsFileSink::DefaultFile()));
    const auto scenes = Engine::SceneManager::BuildList();
    if (scenes.empty()) {
        Engine::Log::Error("mewsly: the build list is empty; nothing to run");
        return 1;
    }
    Engine::Log::Info(Engine::Application::productName() + " " + Engine::Application::version() + ": loading '" +
                      scenes.front() + "'");
    Engine::SceneManager::LoadScene(scenes.front());
    runtime.AddPhaseHook(Engine::FramePhase::Destroy, [&] {
        if (stopRequested || (frames >= 0 && runtime.time().frameCount >= frames))
            Engine::Application::Quit();
    });
    const int exitCode = runtime.RunUntilQuit();
    Engine::Analytics::SetSink(nullptr); // writes the waiting events and joins its worker
    return exitCode;
}
