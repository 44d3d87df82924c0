#pragma once

#include "support/engine_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_properties.h"

#include <memory>

namespace TweenTests {

// A target object, a float the tweens drive from 0 towards 10, and counts of the handler
// calls. Frames are a quarter second, so one-second tweens move in exact quarters.
class TweenTest : public TestSupport::EngineTest {
protected:
    static constexpr float kFrame = 0.25f;

    std::shared_ptr<Engine::Tween> ValueTween(float duration, Engine::TweenConfig config = {},
                                              Engine::Object* owner = nullptr)
    {
        config.ease = Engine::TweenEaseType::Linear;
        auto tween = Engine::Tween::Create(owner ? owner : target, duration, config);
        tween->Add(Engine::TweenProperties::Accessor<float>([this] { return value; },
                                                            [this](const float& v) { value = v; }, 10.0f));
        Count(*tween);
        return tween;
    }

    void Count(Engine::TweenBase& tween)
    {
        tween.OnIterationStart([this] { ++starts; });
        tween.OnComplete([this] { ++completions; });
    }

    void Run(int frames) { Frames(frames, kFrame); }

    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    float value = 0.0f;
    int starts = 0;
    int completions = 0;
};

} // namespace TweenTests
