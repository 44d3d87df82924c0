// Laying out a 200-character text that wraps over several lines, with the font's glyph
// metrics warm: markup, shaping, line breaking and the mesh of 800 vertices. The target is
// at most 100 microseconds a layout.
#include "engine/core/runtime.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/text_generator.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_TextLayoutWrapped200Characters(benchmark::State& state)
{
    auto runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    Engine::Font* font = Engine::FontLibrary::Load("DejaVuSans");
    if (!font) {
        state.SkipWithError("the DejaVuSans font does not load");
        return;
    }
    std::string text;
    while (text.size() < 200)
        text += "The <b>ginger</b> cat naps in the sunny lobby while the guests check in. ";
    text.resize(200);

    Engine::TextGenerationSettings settings;
    settings.font = font;
    settings.fontSize = 18;
    settings.generationExtents = {320.0f, 400.0f};
    settings.textAnchor = Engine::TextAnchor::MiddleCenter;
    Engine::TextGenerator generator;
    generator.Populate(text, settings); // warms the glyph metrics
    for (auto _ : state) {
        generator.Populate(text, settings);
        benchmark::DoNotOptimize(generator.verts().data());
    }
    state.counters["vertices"] = static_cast<double>(generator.vertexCount());
    state.counters["lines"] = static_cast<double>(generator.lineCount());
}
BENCHMARK(BM_TextLayoutWrapped200Characters)->Unit(benchmark::kMicrosecond);

} // namespace
