// A recorded frame of the main scene, pixels off: the cameras' render phase and the planar
// reflection rendered after the frame, CPU time of the main thread from the start of the
// render phase to the end of the end-of-frame waits.
#include "engine/core/frame_phase.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/rendering/camera_render_pass.h"
#include "engine/rendering/graphics.h"
#include "thread_cpu_time.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MainSceneRecordedRenderWithReflection(benchmark::State& state)
{
    Engine::Runtime runtime(Engine::RuntimeOptions{false, true});
    Engine::Graphics::SetCpuPixels(false);
    double start = 0.0;
    double seconds = 0.0;
    // Registered first, so it opens the render phase; the closing one runs after the
    // reflection's end-of-frame render.
    runtime.AddPhaseHook(Engine::FramePhase::Render, [&] { start = Bench::ThreadCpuSeconds(); });
    runtime.AddPhaseHook(Engine::FramePhase::EndOfFrame, [&] { seconds = Bench::ThreadCpuSeconds() - start; });
    Engine::SceneManager::LoadScene("Main");
    for (int i = 0; i < 5; ++i) // the scene loads and settles
        runtime.Step();
    for (auto _ : state) {
        runtime.Step();
        state.SetIterationTime(seconds);
    }
    state.counters["cameraRenders"] = static_cast<double>(Engine::CameraRenderPass::records().size());
}
BENCHMARK(BM_MainSceneRecordedRenderWithReflection)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
