// Rebuilding the mesh of a 100-character canvas text with a NicerOutline: the text's
// layout, then eight shadows of its 600 stream vertices. The target is at most 100
// microseconds a rebuild, and no new vertex list once the first rebuild made one.
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "ui/framework/canvas/nicer_outline.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_NicerOutlineRebuild100Characters(benchmark::State& state)
{
    auto runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    if (!Engine::FontLibrary::Load("DejaVuSans")) {
        state.SkipWithError("the DejaVuSans font does not load");
        return;
    }
    Engine::RectTransform* canvasRect = Engine::RectTransform::CreateObject("Canvas", nullptr);
    canvasRect->SetSizeDelta({800.0f, 600.0f});
    canvasRect->sceneObject()->AddComponent<Engine::Canvas>();
    Engine::RectTransform* rect = Engine::RectTransform::CreateObject("Text", canvasRect);
    rect->SetSizeDelta({320.0f, 400.0f});
    auto* text = rect->sceneObject()->AddComponent<Engine::UIText>();
    text->SetFontName("DejaVuSans");
    text->SetFontSize(18);
    std::string content;
    while (content.size() < 100)
        content += "The ginger cat naps in the sunny lobby while the guests check in. ";
    content.resize(100);
    text->SetText(content);
    auto* outline = rect->sceneObject()->AddComponent<Qor::UI::Canvas::NicerOutline>();

    text->SetVerticesDirty();
    text->Rebuild(Engine::CanvasUpdate::PreRender); // warms the glyphs and makes the list
    const Engine::UIVertex* list = outline->vertexList().data();
    for (auto _ : state) {
        text->SetVerticesDirty();
        text->Rebuild(Engine::CanvasUpdate::PreRender);
        if (outline->vertexList().data() != list) {
            state.SkipWithError("a rebuild made a new vertex list");
            return;
        }
        benchmark::DoNotOptimize(outline->vertexList().data());
    }
    state.counters["vertices"] = static_cast<double>(outline->vertexList().size());
}
BENCHMARK(BM_NicerOutlineRebuild100Characters)->Unit(benchmark::kMicrosecond);

} // namespace
