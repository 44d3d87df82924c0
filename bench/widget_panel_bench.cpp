// A panel of 500 widgets, half sprites of the GUI atlas and half labels in the toolkit font
// with a symbol and colour markup, building its draw calls. The target is under 1 ms a build.
// "Steady" is a frame in which nothing changed; "Refill" marks every widget changed first,
// so every one fills its geometry again (the labels on their kept layout).
#include "engine/core/asset.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/sprite_widget.h"
#include "engine/ui/widgets/widget_font.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine::Widgets;

struct PanelOf500 {
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    Panel* panel = nullptr;
    std::vector<Widget*> widgets;

    PanelOf500()
    {
        Atlas* atlas = Engine::Resources::Load<Atlas>("GuiAtlas");
        WidgetFont* font = Engine::Resources::Load<WidgetFont>("ToolkitFont");
        Engine::SceneObject* root = Engine::SceneObject::Create("Panel");
        panel = root->AddComponent<Panel>();
        for (int i = 0; i < 500; ++i) {
            Engine::SceneObject* object = Engine::SceneObject::Create("Widget" + std::to_string(i));
            object->SetParent(root, false);
            object->transform()->SetLocalPosition({static_cast<float>(i % 20) * 40.0f, static_cast<float>(i / 20) * 20.0f, 0.0f});
            if (i % 2 == 0) {
                auto* sprite = object->AddComponent<SpriteWidget>();
                sprite->SetAtlas(atlas);
                sprite->SetSpriteName(i % 4 == 0 ? "ButtonLilac" : "Star");
                sprite->SetType(i % 4 == 0 ? SpriteDrawType::Sliced : SpriteDrawType::Simple);
                sprite->SetDepth(i);
                widgets.push_back(sprite);
            } else {
                auto* label = object->AddComponent<Label>();
                label->SetFont(font);
                label->SetWidth(120);
                label->SetHeight(24);
                label->SetText("{COIN}[FFCC00]" + std::to_string(i * 25) + "[-]");
                label->SetDepth(i);
                widgets.push_back(label);
            }
        }
        benchmark::DoNotOptimize(panel->BuildDrawCalls()); // the first fill and layout
    }
};

void BM_WidgetPanelOf500BuildsDrawCallsSteady(benchmark::State& state)
{
    PanelOf500 scene;
    std::size_t draws = 0;
    for (auto _ : state) {
        const std::vector<Engine::CanvasDraw> calls = scene.panel->BuildDrawCalls();
        draws = calls.size();
        benchmark::DoNotOptimize(calls.data());
    }
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_WidgetPanelOf500BuildsDrawCallsSteady)->Unit(benchmark::kMicrosecond);

void BM_WidgetPanelOf500BuildsDrawCallsRefill(benchmark::State& state)
{
    PanelOf500 scene;
    for (auto _ : state) {
        for (Widget* widget : scene.widgets)
            widget->MarkAsChanged();
        const std::vector<Engine::CanvasDraw> calls = scene.panel->BuildDrawCalls();
        benchmark::DoNotOptimize(calls.data());
    }
}
BENCHMARK(BM_WidgetPanelOf500BuildsDrawCallsRefill)->Unit(benchmark::kMicrosecond);

} // namespace
