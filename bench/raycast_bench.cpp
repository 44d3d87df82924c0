// Ray casting one pointer over a canvas of 1,000 graphics: the event system asks the
// canvas's ray caster and sorts the hits. The target is at most 100 microseconds a cast.
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// Both anchors sit at the parent's centre, so the size delta is the full size and the offset
// counts from that centre, whatever the parent's size.
RectTransform* Place(const std::string& name, Transform* parent, Vector2 size, Vector2 offset)
{
    RectTransform* rect = RectTransform::CreateObject(name, parent);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

// 25 rows of 40 images over a 400 x 250 screen; stacked puts every image over the centre.
void RaycastOverThousandGraphics(benchmark::State& state, bool stacked)
{
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{false, false});
    Screen::SetResolution(400, 250);
    Canvas* canvas = Place("Canvas", nullptr, {400, 250}, {0, 0})->sceneObject()->AddComponent<Canvas>();
    canvas->sceneObject()->AddComponent<GraphicRaycaster>();
    EventSystem* system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    for (int row = 0; row < 25; ++row) {
        // Spread out, the row offsets run from -120 to 120; with a height of 10 they tile the 250
        // units without gaps.
        RectTransform* line = Place("Row", canvas->transform(), {400, 10}, {0, stacked ? 0.0f : row * 10.0f - 120.0f});
        for (int column = 0; column < 40; ++column) {
            // Column offsets run from -195 to 195, so 40 cells of width 10 fill the 400 units edge
            // to edge.
            const Vector2 offset = stacked ? Vector2{0, 0} : Vector2{column * 10.0f - 195.0f, 0};
            Place("Cell", line, {10, 10}, offset)->sceneObject()->AddComponent<Image>();
        }
    }
    // A frame runs before the timing, so its work on the new objects stays out of the measured
    // casts.
    runtime->Step(1.0f / 60.0f);

    PointerEventData pointer;
    // This is (3, 2) from the centre, clear of cell borders. Spread out, it falls only in row 12,
    // column 20, which spans 0 to 10 across and -5 to 5 up; stacked, it lies inside all 1,000
    // cells.
    pointer.position = {203, 127};
    // Declared outside the loop so its storage can serve every cast and its size can be reported
    // afterwards.
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        system->RaycastAll(pointer, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}

void BM_RaycastOneHitAmongThousandGraphics(benchmark::State& state) { RaycastOverThousandGraphics(state, false); }
void BM_RaycastThousandStackedGraphics(benchmark::State& state) { RaycastOverThousandGraphics(state, true); }

} // namespace

BENCHMARK(BM_RaycastOneHitAmongThousandGraphics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastThousandStackedGraphics)->Unit(benchmark::kMicrosecond);
