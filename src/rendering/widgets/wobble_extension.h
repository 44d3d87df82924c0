#pragma once

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "foundation/math/min_max.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Engine {
class Transform;
class Tween;
} // namespace Engine

namespace Qor {
class Coroutine;
}

// Makes a transform wobble with punch-eased scale tweens, once or forever with random
// pauses. A transform has at most one wobble tween: a newer wobble on it destroys the
// tween of the earlier one, and the earlier job then leaves the transform alone.
class WobbleExtension {
public:
    // A transform's current wobble tween and the job that started it: a job touches only
    // its own tween, so killing a superseded job leaves the newer one wobbling.
    struct ActiveTween {
        Engine::Handle<Engine::Transform> transform;
        std::shared_ptr<Engine::Tween> tween;
        std::uint64_t job = 0;
    };

    // Default pause range between wobbles, in seconds.
    static constexpr Qor::General::MinMaxFloat wobbleFrequency{2.0f, 5.0f};

    // One punch of the scale by strength over time; onJobComplete(wasKilled) follows the end.
    static std::shared_ptr<Qor::Coroutine> WobbleOnce(Engine::Transform* transform, const Engine::Vector3& strength,
                                                      float time,
                                                      std::function<void(bool)> onJobComplete = nullptr);
    // Punches again and again with a pause drawn from the range before each, until the
    // returned job is killed.
    static std::shared_ptr<Qor::Coroutine> Wobble(Engine::Transform* transform, const Engine::Vector3& strength,
                                                  float time,
                                                  std::optional<Qor::General::MinMaxFloat> randomFreqency = std::nullopt);

    // The transform's entry, or null; entries of transforms that are gone are dropped first.
    static const ActiveTween* ActiveTweenOf(const Engine::Transform* transform);

private:
    // By the transform's instance id.
    static std::unordered_map<int, ActiveTween>& ActiveTweens();
    static void Purge();
    static void DestroyEntry(int transformId);
    static void DestroyOwnTween(int transformId, std::uint64_t job);
    static bool SupersededBy(int transformId, std::uint64_t job);
    static std::shared_ptr<Engine::Tween> StartTween(Engine::Transform& transform, const Engine::Vector3& strength,
                                                     float time, float delay, std::uint64_t job,
                                                     const std::shared_ptr<bool>& running);
    static std::uint64_t NextJob();
    struct Routines;
};
