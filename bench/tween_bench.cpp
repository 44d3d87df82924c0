// Stepping 1,000 running tweens: ping-pong loops of the local position of 1,000 objects,
// stepped by the tween phase of a frame. The target is at most 200 microseconds per frame.
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_properties.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void BM_ThousandRunningTweens(benchmark::State& state)
{
    Engine::Runtime runtime({false, false});
    std::vector<std::shared_ptr<Engine::Tween>> tweens;
    for (int i = 0; i < 1000; ++i) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Tweened " + std::to_string(i));
        Engine::TweenConfig config;
        config.iterations = -1;
        config.loopType = Engine::TweenLoopType::PingPong;
        auto tween = Engine::Tween::Create(object, 0.5f + 0.001f * static_cast<float>(i), config);
        tween->Add(Engine::TweenProperties::LocalPosition({1.0f, 2.0f, 0.0f}, true));
        tweens.push_back(std::move(tween));
    }
    runtime.Step();
    for (auto _ : state)
        runtime.Step();
    state.counters["tweens"] = static_cast<double>(tweens.size());
}
BENCHMARK(BM_ThousandRunningTweens)->Unit(benchmark::kMicrosecond);

} // namespace
