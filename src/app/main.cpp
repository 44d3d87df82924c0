#include "device/settings/runtime_player_settings.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/services/games_service.h"
#include "foundation/verifier/asset_verifier.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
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
    // The desktop has no games service: the setting signs its stand-in in.
    Engine::GamesService::Current().SetAuthenticated(
        Qor::Platform::RuntimePlayerSettings::GetBool(Engine::GamesService::SignedInSetting));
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
    return runtime.RunUntilQuit();
}
