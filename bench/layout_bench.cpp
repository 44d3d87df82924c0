// Rebuilding a fitted grid of 100 children: the inputs, the fitter's size and the 100 cells,
// both axes. The target is at most 100 microseconds a rebuild.
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times the forced rebuild of one root that carries both the grid and the fitter, so the size the
// grid asks for becomes the root's own size. Nothing changes between iterations, so the figure is
// that of a repeated full pass over a settled layout.
void BM_LayoutRebuildFittedGridOf100(benchmark::State& state)
{
    auto runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    Engine::RectTransform* root = Engine::RectTransform::CreateObject("Grid");
    for (int i = 0; i < 100; ++i)
        Engine::RectTransform::CreateObject("Cell" + std::to_string(i), root);
    auto* grid = root->sceneObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({40.0f, 30.0f});
    grid->SetSpacing({4.0f, 4.0f});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Ten fixed columns put 100 cells in ten rows. Before any padding the preferred width is 10 *
    // 40 + 9 * 4 = 436 and the height 10 * 30 + 9 * 4 = 336.
    grid->SetConstraintCount(10);
    auto* fitter = root->sceneObject()->AddComponent<Engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    for (auto _ : state) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
        benchmark::DoNotOptimize(root->sizeDelta());
    }
    // Read after the loop, so the counters show the fitted size without adding to the measured
    // time.
    state.counters["width"] = root->rect().width;
    state.counters["height"] = root->rect().height;
}
BENCHMARK(BM_LayoutRebuildFittedGridOf100)->Unit(benchmark::kMicrosecond);

} // namespace
