// The render phase of a frame of the main scene in the desktop window backend: a hidden
// 1280x720 window (under a private Xvfb with Mesa's software renderer when no display is
// set), CPU time of the phase's main thread per frame, and the frame's draw calls.
#include "engine/core/frame_phase.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/desktop/frame_renderer.h"
#include "engine/platform/desktop/gl/gl_frame_renderer.h"
#include "engine/platform/desktop/window_backend.h"
#include "support/gl_display.h"
#include "thread_cpu_time.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_MainSceneRenderPhase(benchmark::State& state)
{
    if (const std::string problem = TestSupport::GlDisplay::Ensure(); !problem.empty()) {
        state.SkipWithError(("no display for a GL window: " + problem).c_str());
        return;
    }
    Engine::Runtime runtime(Engine::RuntimeOptions{false, true});
    // The first hook of the render phase: registered before the canvases and the window join it.
    double phaseStart = 0.0;
    double phaseSeconds = 0.0;
    runtime.AddPhaseHook(Engine::FramePhase::Render, [&] { phaseStart = Bench::ThreadCpuSeconds(); });

    Engine::Desktop::GlFrameRenderer* renderer = nullptr;
    Engine::Desktop::SetFrameRendererFactory([&renderer] {
        auto made = std::make_unique<Engine::Desktop::GlFrameRenderer>();
        renderer = made.get();
        return made;
    });
    Engine::Desktop::WindowRunOptions options;
    options.window.width = 1280;
    options.window.height = 720;
    options.window.hidden = true;
    options.window.vsync = false;
    options.targetFrameSeconds = 1.0f / 1000.0f; // pacing out of the way
    Engine::Desktop::WindowBackend backend(runtime, options);
    if (!backend.ok() || !renderer) {
        state.SkipWithError(("no GL window: " + backend.error()).c_str());
        return;
    }
    Engine::SceneManager::LoadScene("Main");
    runtime.AddPhaseHook(Engine::FramePhase::Render, [&] { phaseSeconds = Bench::ThreadCpuSeconds() - phaseStart; });
    for (int i = 0; i < 5; ++i) // the scene loads and settles
        backend.Frame();

    for (auto _ : state) {
        backend.Frame();
        state.SetIterationTime(phaseSeconds);
    }
    state.counters["drawCalls"] = renderer->drawCalls();
    Engine::Desktop::SetFrameRendererFactory([] { return std::make_unique<Engine::Desktop::GlFrameRenderer>(); });
}
BENCHMARK(BM_MainSceneRenderPhase)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
