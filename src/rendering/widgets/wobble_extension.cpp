/*
 * Runs wobbles as coroutine jobs that share one map from a transform's instance id to its current
 * tween and the number of the job that started it. A starting job kills the entry it finds and
 * stores its own with StartTween; the earlier job sees the foreign number on its next pass and
 * ends. Completion callbacks clean up through DestroyOwnTween, which compares the number first, so
 * late cleanup can't stop a newer wobble.
 */
#include "rendering/widgets/wobble_extension.h"

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_punch.h"
#include "foundation/jobs/coroutine.h"

struct WobbleExtension::Routines {
    static Engine::Routine Once(Engine::Handle<Engine::Transform> transform, int id, Engine::Vector3 strength,
                                float time, std::uint64_t job)
    {
        DestroyEntry(id);
        if (!transform)
            co_return;
        // The routine owns this flag and the tween's completion clears it, which is how the loop
        // learns that the punch is over.
        auto running = std::make_shared<bool>(true);
        StartTween(*transform, strength, time, 0.0f, job, running);
        while (*running && transform && !SupersededBy(id, job))
            co_yield nullptr;
    }

    static Engine::Routine Repeat(Engine::Handle<Engine::Transform> transform, int id, Engine::Vector3 strength,
                                  float time, Qor::General::MinMaxFloat pauses, std::uint64_t job)
    {
        DestroyEntry(id);
        // Starts as false so that the first pass already starts a tween.
        auto running = std::make_shared<bool>(false);
        while (transform && !SupersededBy(id, job)) {
            if (!*running) {
                *running = true;
                // The pause is the tween's own delay, drawn anew each round: with a pause of 3 s
                // and a time of 0.5 s, the next round begins about 3.5 s later.
                StartTween(*transform, strength, time, pauses.RandomRange(), job, running);
            }
            co_yield nullptr;
        }
    }
};

std::unordered_map<int, WobbleExtension::ActiveTween>& WobbleExtension::ActiveTweens()
{
    static std::unordered_map<int, ActiveTween> tweens;
    return tweens;
}

void WobbleExtension::Purge()
{
    std::erase_if(ActiveTweens(), [](const auto& entry) { return !entry.second.transform; });
}

const WobbleExtension::ActiveTween* WobbleExtension::ActiveTweenOf(const Engine::Transform* transform)
{
    // The returned pointer holds only until the entry is erased, which a later call here or a new
    // wobble can do.
    Purge();
    if (!transform)
        return nullptr;
    const auto found = ActiveTweens().find(transform->GetInstanceID());
    return found == ActiveTweens().end() ? nullptr : &found->second;
}

void WobbleExtension::DestroyEntry(int transformId)
{
    Purge();
    const auto found = ActiveTweens().find(transformId);
    if (found == ActiveTweens().end())
        return;
    if (found->second.tween)
        found->second.tween->Kill();
    ActiveTweens().erase(found);
}

void WobbleExtension::DestroyOwnTween(int transformId, std::uint64_t job)
{
    Purge();
    const auto found = ActiveTweens().find(transformId);
    // The entry stays in the map after the kill; the next wobble on the transform or a purge after
    // its destruction removes it.
    if (found != ActiveTweens().end() && found->second.job == job && found->second.tween)
        found->second.tween->Kill();
}

bool WobbleExtension::SupersededBy(int transformId, std::uint64_t job)
{
    const auto found = ActiveTweens().find(transformId);
    // If job 5 takes over from job 4, the entry holds 5 and job 4 gets true. A missing entry
    // counts as not superseded.
    return found != ActiveTweens().end() && found->second.job != job;
}

std::shared_ptr<Engine::Tween> WobbleExtension::StartTween(Engine::Transform& transform,
                                                           const Engine::Vector3& strength, float time, float delay,
                                                           std::uint64_t job, const std::shared_ptr<bool>& running)
{
    Engine::TweenConfig config;
    config.delay = delay;
    auto tween = Engine::TweenPunch::Create(&transform, Engine::TweenPunch::Value::LocalScale, strength, time, config);
    // Held weakly, so a tween that outlives its routine finds no flag and its completion does
    // nothing.
    std::weak_ptr<bool> flag = running;
    tween->OnComplete([flag] {
        if (const auto held = flag.lock())
            *held = false;
    });
    // Overwrites the entry, so a repeating job replaces its finished tween under the same job
    // number.
    ActiveTweens()[transform.GetInstanceID()] = ActiveTween{&transform, tween, job};
    return tween;
}

std::uint64_t WobbleExtension::NextJob()
{
    // Numbers begin at 1, which keeps them apart from the default 0 of an ActiveTween.
    static std::uint64_t last = 0;
    return ++last;
}

std::shared_ptr<Qor::Coroutine> WobbleExtension::WobbleOnce(Engine::Transform* transform,
                                                            const Engine::Vector3& strength, float time,
                                                            std::function<void(bool)> onJobComplete)
{
    // The id is taken now because the cleanup needs it even when the transform is gone by then.
    const int id = transform ? transform->GetInstanceID() : 0;
    const std::uint64_t job = NextJob();
    auto coroutine = Qor::Coroutine::Create(Routines::Once(transform, id, strength, time, job), false);
    coroutine->OnJobComplete.Add([id, job, onJobComplete = std::move(onJobComplete)](bool wasKilled) {
        DestroyOwnTween(id, job);
        if (onJobComplete)
            onJobComplete(wasKilled);
    });
    // Started only after the callback is attached, so that a routine ending in its first pass, as
    // with a null transform, still reports its completion.
    coroutine->Start();
    return coroutine;
}

std::shared_ptr<Qor::Coroutine> WobbleExtension::Wobble(Engine::Transform* transform, const Engine::Vector3& strength,
                                                        float time, std::optional<Qor::General::MinMaxFloat> randomFreqency)
{
    const int id = transform ? transform->GetInstanceID() : 0;
    const std::uint64_t job = NextJob();
    const Qor::General::MinMaxFloat pauses = randomFreqency.value_or(wobbleFrequency);
    auto coroutine = Qor::Coroutine::Create(Routines::Repeat(transform, id, strength, time, pauses, job), true);
    coroutine->OnJobComplete.Add([id, job](bool) { DestroyOwnTween(id, job); });
    return coroutine;
}
