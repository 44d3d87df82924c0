/*
 * Starts the game from the command line and runs it until something asks it to quit. After the
 * options are parsed, a runtime is created; it serves either the asset check, which ends the
 * program with its own result, or a normal run. A normal run sets up services, opens a window or
 * stays headless, requests the first scene of the build list and enters the frame loop. Signals
 * and the frame limit both end that loop through one hook on the Destroy phase. The exit code is 2
 * for bad arguments, 1 when a run cannot start, and otherwise the loop's.
 */
#include "device/settings/runtime_player_settings.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/desktop/backend_choice.h"
#include "engine/platform/desktop/window_backend.h"
#include "engine/rendering/graphics.h"
#include "engine/services/analytics_file_sink.h"
#include "engine/services/http_client.h"
#include "foundation/verifier/asset_verifier.h"
#include "online/ads/ad_mediation_settings.h"
#include "online/social/games_service_plugin.h"
#include "rendering/effects/effect_component.h"
#include "rendering/effects/effect_manager.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// The one thing the signal handler shares with the program. This type is what the language lets a
// handler write, and volatile makes the frame hook read it afresh.
volatile std::sig_atomic_t stopRequested = 0;

// Only leaves a note: the frame under way goes on to its Destroy phase, where the hook asks for
// the quit. A signal that comes during startup is kept until the first frame.
void OnSignal(int) { stopRequested = 1; }

void PrintUsage()
{
    std::printf("usage: mewsly [--headless] [--frames N] [--screenshot out.png] [--cpu-pixels] | --verify-assets\n"
                "  --headless         run without a window even when a display is present\n"
                "  --frames N         run N frames, then quit (headless when no display is present)\n"
                "  --screenshot FILE  write the window's last frame (of --frames, 10 by default) as a PNG\n"
                "  --cpu-pixels       keep render textures' pixels and compute every pass on the CPU\n"
                "  --verify-assets    check every authored asset under content/, then quit\n");
}

} // namespace

int main(int argc, char** argv)
{
    // Negative means no limit.
    int frames = -1;
    bool verifyAssets = false;
    bool headless = false;
    bool cpuPixels = false;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        // An option that takes a value must have one after it. As the last argument, "--frames"
        // fails the second test, matches no other branch and ends in the usage text with code 2.
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            // The increment steps over the value, so the loop does not take it for an option. Text
            // that does not start with a number gives 0.
            frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--cpu-pixels") == 0) {
            cpuPixels = true;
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

    // Declared before the window, so that it is destroyed after it.
    Engine::Runtime runtime(Engine::RuntimeOptions{true, true});
    // The check needs the runtime but none of the services or the window set up below; other
    // options given with it have no effect.
    if (verifyAssets)
        return Qor::AssetVerifier::Run(std::cout);
    Engine::Graphics::SetCpuPixels(cpuPixels);
    // The desktop's games service is the local stand-in, found by the platform layer.
    Qor::Platform::Social::LocalGamesServicePlugin::Register();
    Mewsly::Platform::Ads::AdMediationSettings::Apply();
    Engine::HttpClient::Current().SetTimeouts(
        Qor::Platform::RuntimePlayerSettings::GetFloat("httpConnectTimeout", Engine::HttpClient::DefaultConnectTimeout),
        Qor::Platform::RuntimePlayerSettings::GetFloat("httpTotalTimeout", Engine::HttpClient::DefaultTotalTimeout));
    // Analytics events go to a file of the user's data, written off the main thread.
    Engine::Analytics::SetSink(std::make_shared<Engine::AnalyticsFileSink>(Engine::AnalyticsFileSink::DefaultFile()));

    // The window comes before the first scene, so the scene lays out for the window's size.
    std::optional<Engine::Desktop::WindowBackend> window;
    if (Engine::Desktop::ChooseBackend(headless, Engine::Desktop::DisplayPresent()) == Engine::Desktop::Backend::Window) {
        Engine::Desktop::WindowRunOptions options;
        options.sound = true;
        if (!screenshot.empty()) {
            // The run must end for there to be a last frame. With "--screenshot out.png" alone,
            // frames becomes 10: the picture is set for frame 10 and the hook below quits once the
            // frame count reaches 10.
            if (frames < 0)
                frames = 10;
            options.screenshotPath = screenshot;
            options.screenshotFrame = frames;
        }
        window.emplace(runtime, std::move(options));
        // A window that fails to open does not end the run by itself. Emptying the optional makes
        // every later test of it choose the headless path.
        if (!window->ok()) {
            Engine::Log::Warning("mewsly: no window (" + window->error() + "); running headless");
            window.reset();
        }
    }
    // Also reached when a window was wanted but failed to open.
    if (!screenshot.empty() && !window) {
        Engine::Log::Error("mewsly: --screenshot needs a window; there is no display or --headless was given");
        return 1;
    }
    const auto scenes = Engine::SceneManager::BuildList();
    if (scenes.empty()) {
        Engine::Log::Error("mewsly: the build list is empty; nothing to run");
        return 1;
    }
    Engine::Log::Info(Engine::Application::productName() + " " + Engine::Application::version() + ": loading '" +
                      scenes.front() + "'");
    Engine::SceneManager::LoadScene(scenes.front());
    // The effect the player settings name plays once the first scene is there.
    const std::string startupEffect = Qor::Platform::RuntimePlayerSettings::Get("startupEffect");
    // Starts as true when the settings name no effect, so the handler below then does nothing.
    bool startupEffectPlayed = startupEffect.empty();
    // This handler and the hook below capture locals of main by reference, which works because the
    // frame loop runs inside main.
    Engine::SceneManager::AddSceneLoaded([&](Engine::Scene&, Engine::LoadSceneMode) {
        // The flag is set before the attempt, so an effect that cannot be played is not tried
        // again with the next scene.
        if (std::exchange(startupEffectPlayed, true))
            return;
        Qor::EffectSystem::EffectManager* effects = Qor::EffectSystem::EffectManager::Instance();
        if (effects && effects->Play(startupEffect))
            Engine::Log::Info("mewsly: playing the effect '" + startupEffect + "'");
        else
            Engine::Log::Warning("mewsly: the effect '" + startupEffect + "' could not be played");
    });
    // The comparison is "at least", so a limit is still met if the count has passed it.
    runtime.AddPhaseHook(Engine::FramePhase::Destroy, [&] {
        if (stopRequested || (frames >= 0 && runtime.time().frameCount >= frames))
            Engine::Application::Quit();
    });
    const int exitCode = window ? window->Run() : runtime.RunUntilQuit();
    // Closed by hand while the analytics sink is still in place; the sink is taken away last.
    window.reset();
    Engine::Analytics::SetSink(nullptr); // writes the waiting events and joins its worker
    return exitCode;
}
