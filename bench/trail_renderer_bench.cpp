// One update of a trail renderer holding three trails of 100 sections each: ageing, the
// build of every section and the merge into the buffered mesh. The target is at most 50
// microseconds an update.
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "rendering/trails/extended_trail_renderer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Engine;
using Qor::Rendering::ExtendedTrailRenderer;

void UpdateThreeTrailsOfHundredSections(benchmark::State& state)
{
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{false, false});
    SceneObject* object = SceneObject::Create("Trail");
    object->SetActive(false);
    auto* trail = object->AddComponent<ExtendedTrailRenderer>();
    trail->time = 1.0e6f; // nothing ages out
    trail->minVertexDistance = 0.0f;
    object->SetActive(true);
    float x = 0.0f;
    for (int t = 0; t < 3; ++t) {
        if (t > 0)
            trail->Reset();
        for (int i = 0; i < 100; ++i) {
            object->transform()->SetPosition({x += 0.05f, 0.0f, 0.0f});
            runtime->Step(1.0f / 60.0f);
        }
    }
    trail->emit = false;
    for (auto _ : state)
        trail->UpdateTrails();
    state.counters["trails"] = static_cast<double>(trail->trails.size());
}
BENCHMARK(UpdateThreeTrailsOfHundredSections)->Unit(benchmark::kMicrosecond);

} // namespace
