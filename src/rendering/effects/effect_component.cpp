/*
 * Runs one playback at a time on a pooled carrier. Play ends the earlier playback, chooses a
 * coroutine body by loop type and gives it to a job; the looping bodies step PlayEffect, which
 * takes an instance from the pool, waits out the delay and then follows its particle system or
 * animation. The bodies reach the carrier through a handle, since it can be gone after a wait. A
 * generation number decides whether a job's end still counts. Stop ends a playback, while
 * OnReturnedToPool also resets the carrier for its next use.
 */
#include "rendering/effects/effect_component.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "foundation/pools/scene_object_pool.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Qor::EffectSystem {

using Engine::Handle;
using Engine::SceneObject;

namespace {

std::string PickTypeName(PickType type)
{
    switch (type) {
    case PickType::Disabled: return "Disabled";
    case PickType::Sequence: return "Sequence";
    case PickType::Random: return "Random";
    case PickType::RandomNotTwice: return "RandomNotTwice";
    case PickType::LoopStartingWithFirst: return "LoopStartingWithFirst";
    }
    // A value outside the enum, as an asset might hold, shows up in the log as its number.
    return std::to_string(static_cast<int>(type));
}

const Effect* UniformPick(const std::vector<Effect>& effects)
{
    // The list must not be empty; GetRandomEffect checks that before it calls here.
    return &effects[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(effects.size())))];
}

// Lets an unknown loop type finish through the same job and completion callback as a real
// playback.
Engine::Routine EndAtOnce() { co_return; }

} // namespace

bool EffectComponent::IsPlaying() const { return playbackCoroutine && !playbackCoroutine->IsPaused(); }

void EffectComponent::Play(EffectSettings* effectSettings, Completion onCompleted)
{
    // The count goes up before the old job is killed, so that if the kill runs its end callback,
    // the callback sees a stale number and leaves the new playback alone.
    const std::uint64_t generation = ++playbackGeneration;
    if (playbackCoroutine)
        playbackCoroutine->KillCoroutine();
    playbackCoroutine.reset();
    ForgetCaches();
    ReturnAllInstances();

    currentEffectSettings = effectSettings;
    isRunning = true;

    const Handle<EffectComponent> self(this);
    Engine::Routine body;
    const LoopType loopType = effectSettings ? effectSettings->loopType : LoopType::None;
    switch (loopType) {
    case LoopType::None: {
        const Effect* picked = GetRandomEffect(effectSettings);
        // The entry is copied because the pointer leads into the settings' own list, which may
        // change while the coroutine waits.
        body = PlayEffect(self, picked ? std::optional<Effect>(*picked) : std::nullopt);
        break;
    }
    case LoopType::Effect:
        // With picking disabled, this loop type does not loop: the first entry plays once and the
        // playback ends.
        if (effectSettings->pickType == PickType::Disabled) {
            const Effect* first = GetRandomEffect(effectSettings);
            body = PlayEffect(self, first ? std::optional<Effect>(*first) : std::nullopt);
        } else {
            body = PlayRandom(self);
        }
        break;
    case LoopType::Sequence: body = PlaySequence(self, false, false, true); break;
    case LoopType::SequenceLoopLast: body = PlaySequence(self, true, false, true); break;
    case LoopType::SequenceRandomOrder: body = PlaySequence(self, false, true, true); break;
    case LoopType::SequenceOnce: body = PlaySequence(self, false, false, false); break;
    default:
        // A playback that never started would never give its carrier back.
        Engine::Log::Warning("EffectComponent: '" + effectSettings->name() + "' has the unknown loop type " +
                                 std::to_string(static_cast<int>(loopType)) + "; nothing is played",
                             this);
        body = EndAtOnce();
        break;
    }

    // The callback holds a handle and a number rather than the bare carrier, so an end that
    // arrives after the carrier is destroyed or reused does nothing. The job is dropped and
    // isRunning lowered before onCompleted, which may return the carrier to its pool.
    auto job = Coroutine::Create(std::move(body), false, [self, generation, onCompleted](bool) {
        EffectComponent* carrier = self.Get();
        if (!carrier || carrier->playbackGeneration != generation)
            return; // superseded by a later Play
        carrier->playbackCoroutine.reset();
        carrier->isRunning = false;
        if (onCompleted)
            onCompleted(carrier);
    });
    // Stored before the start because the end callback clears this field. Storing it afterwards
    // would leave a finished job in place when a playback ends on its first step.
    playbackCoroutine = job;
    // The first step runs here; a playback that ends at once completes inside the call.
    job->Start();
}

Engine::Routine EffectComponent::PlayEffect(Handle<EffectComponent> self, std::optional<Effect> effect)
{
    EffectComponent* carrier = self.Get();
    if (!carrier || !effect)
        co_return;
    carrier->currentEffect = effect;
    // The instance of the entry before, under the looping bodies: given back now, so a
    // looping carrier holds one instance at a time.
    if (SceneObject* previous = carrier->currentInstance.Get())
        carrier->ReturnInstance(previous);
    // The cached components belonged to the previous instance. Without this, a Pause or Stop
    // during the coming delay would act on an object already given back.
    carrier->ForgetCaches();

    if (SceneObject* prefab = effect->effectTemplate.Get()) {
        if (SceneObject* instance = SceneObjectPool::Instantiate(prefab, carrier->sceneObject())) {
            // The placement is set afresh because a reused instance may still carry the one from
            // its last use.
            Engine::Transform* t = instance->transform();
            t->SetLocalPosition(Engine::Vector3::zero);
            t->SetLocalRotation(Engine::Quaternion::identity);
            t->SetLocalScale(Engine::Vector3::one);
            carrier->currentInstance = instance;
            // currentInstance names only the latest instance, while this list is what
            // ReturnAllInstances works through at the end.
            carrier->takenInstances.emplace_back(instance);
        }
    } else {
        const EffectSettings* settings = carrier->currentEffectSettings.Get();
        Engine::Log::Warning("EffectComponent: the effect '" + effect->name + "' of '" +
                                 (settings ? settings->name() : std::string()) + "' has no template; nothing is shown",
                             carrier);
    }

    // The instance is already in the scene during this delay; what waits is the explicit start of
    // its particle system or animation. The carrier is looked up again afterwards because it may
    // have been destroyed meanwhile.
    if (const float delay = carrier->GetDelay(*effect); delay > 0.0f) {
        co_yield Engine::WaitForSeconds{delay};
        carrier = self.Get();
        if (!carrier)
            co_return;
    }

    // The components are cached even when a timeout is used, so that Pause and Stop can reach
    // them.
    if (SceneObject* instance = carrier->currentInstance.Get()) {
        carrier->cachedParticleSystem = instance->GetComponent<Engine::ParticleSystem>();
        carrier->cachedAnimation = instance->GetComponent<Engine::Animation>();
    }
    // With a timeout the entry lasts settings->time seconds after its delay, whether or not its
    // particles or animation have finished by then.
    if (const EffectSettings* settings = carrier->currentEffectSettings.Get(); settings && settings->useTimeout) {
        // The template plays by itself.
        co_yield Engine::WaitForSeconds{settings->time};
        co_return;
    }
    // A particle system takes precedence over an animation, and only the chosen one is waited for.
    // An instance with neither ends the entry right after its delay.
    if (Engine::ParticleSystem* system = carrier->cachedParticleSystem.Get()) {
        system->Play(true);
        // The handles are tested again on each pass, since the carrier or the component may
        // disappear between frames, which ends the wait.
        while (self && self->cachedParticleSystem && self->cachedParticleSystem->isPlaying())
            co_yield nullptr;
    } else if (Engine::Animation* animation = carrier->cachedAnimation.Get()) {
        animation->Play();
        while (self && self->cachedAnimation && self->cachedAnimation->isPlaying())
            co_yield nullptr;
    }
}

// The inner playback is stepped by hand, one step a frame, so each of its waits lasts one
// frame. A playback that ends at its first step still takes a frame: the body never spins.
#define EFFECTS_RUN_ONE_STEP_A_FRAME(inner)                                                                            \
    do {                                                                                                               \
        Engine::Routine running = (inner);                                                                             \
        bool yielded = false;                                                                                          \
        while (running.MoveNext()) {                                                                                   \
            yielded = true;                                                                                            \
            co_yield nullptr;                                                                                          \
        }                                                                                                              \
        if (!yielded)                                                                                                  \
            co_yield nullptr;                                                                                          \
    } while (false)

// Has no end of its own while the carrier exists: it runs until its job is killed, by Stop, a new
// Play or the return to the pool. Each round picks anew, so a Sequence pick type moves on by one
// entry per round.
Engine::Routine EffectComponent::PlayRandom(Handle<EffectComponent> self)
{
    for (;;) {
        EffectComponent* carrier = self.Get();
        if (!carrier)
            co_return;
        const Effect* picked = carrier->GetRandomEffect(carrier->currentEffectSettings.Get());
        EFFECTS_RUN_ONE_STEP_A_FRAME(PlayEffect(self, picked ? std::optional<Effect>(*picked) : std::nullopt));
    }
}

Engine::Routine EffectComponent::PlaySequence(Handle<EffectComponent> self, bool loopLast, bool random,
                                              bool loopSequence)
{
    EffectComponent* carrier = self.Get();
    const EffectSettings* settings = carrier ? carrier->currentEffectSettings.Get() : nullptr;
    if (!settings || settings->effects.empty())
        co_return;
    // The count is fixed here and compared with the list's size after each entry, which keeps
    // index within the list.
    const int count = static_cast<int>(settings->effects.size());
    // Only the starting entry depends on the pick type; the steps after it follow the flags.
    int index = settings->pickType == PickType::Random ? carrier->GetRandomEffectIndex(settings) : 0;
    for (;;) {
        EFFECTS_RUN_ONE_STEP_A_FRAME(PlayEffect(self, settings->effects[static_cast<std::size_t>(index)]));
        if (!self || !self->currentEffectSettings || settings->effects.size() != static_cast<std::size_t>(count))
            co_return; // the carrier or its settings changed under the playback
        // A random step can be 0, which plays the same entry again.
        index += random ? Engine::Random::Range(0, count) : 1;
        if (loopLast && index >= count - 2) {
            EFFECTS_RUN_ONE_STEP_A_FRAME(PlayEffect(self, settings->effects.back()));
            co_return;
        }
        // With four entries, a step from index 3 to 4 ends a sequence that plays once; a looping
        // one wraps to index 0 below.
        if (!loopSequence && index >= count)
            co_return;
        index %= count;
    }
}

#undef EFFECTS_RUN_ONE_STEP_A_FRAME

bool EffectComponent::Stop()
{
    if (!isRunning)
        return false;
    // Lowered before the listeners run, so a Stop called from one of them, or by OnDestroy after
    // OnParentBeingDestroyed, returns false and raises no second event.
    isRunning = false;
    if (IsApplicationShuttingDown())
        return false;
    // Listeners run before the kill because they may need the settings: the manager reads them to
    // lower its playback count, and a return to the pool clears them.
    OnStopped.Invoke(this);
    if (playbackCoroutine)
        playbackCoroutine->KillCoroutine();
    StopShownEffect();
    return true;
}

bool EffectComponent::Pause()
{
    if (isPaused)
        return false;
    // The job is held along with the shown effect, so that the coroutine's waits stop together
    // with what is on screen.
    if (playbackCoroutine)
        playbackCoroutine->Pause();
    if (Engine::ParticleSystem* system = cachedParticleSystem.Get())
        system->Pause(true);
    else if (Engine::Animation* animation = cachedAnimation.Get())
        animation->Stop();
    isPaused = true;
    return true;
}

bool EffectComponent::Continue()
{
    if (!isPaused)
        return false;
    if (playbackCoroutine)
        playbackCoroutine->Continue();
    if (Engine::ParticleSystem* system = cachedParticleSystem.Get())
        system->Play(true);
    else if (Engine::Animation* animation = cachedAnimation.Get())
        animation->Play();
    isPaused = false;
    return true;
}

const Effect* EffectComponent::GetRandomEffect(const EffectSettings* effectSettings)
{
    if (!effectSettings || effectSettings->effects.empty())
        return nullptr;
    const std::vector<Effect>& effects = effectSettings->effects;
    const int count = static_cast<int>(effects.size());
    switch (effectSettings->pickType) {
    case PickType::Disabled: return &effects.front();
    case PickType::Sequence: {
        // The index outlives a playback and may come from a longer list. An index of 5 with three
        // entries becomes 2, and the next pick starts over at 0.
        const int index = std::clamp(lastSequenceIndex, 0, count - 1);
        lastSequenceIndex = (index + 1) % count;
        return &effects[static_cast<std::size_t>(index)];
    }
    case PickType::Random: {
        // The weights are added up until they pass the draw. With weights 0.2 and 0.3, a draw of
        // 0.4 picks the second entry, while a draw of 0.7 passes both and gives an even pick.
        const float draw = Engine::Random::value();
        float sum = 0.0f;
        for (const Effect& effect : effects) {
            sum += effect.probability;
            if (sum > draw)
                return &effect;
        }
        return UniformPick(effects);
    }
    // RandomNotTwice and LoopStartingWithFirst land here as well, and get a warning and an even
    // pick.
    default:
        Engine::Log::Warning("The effect pick type is not implemented yet: " + PickTypeName(effectSettings->pickType),
                             this);
        return UniformPick(effects);
    }
}

int EffectComponent::GetRandomEffectIndex(const EffectSettings* effectSettings) const
{
    if (!effectSettings || effectSettings->effects.empty())
        return 0;
    const float draw = Engine::Random::value();
    float total = 0.0f;
    for (const Effect& effect : effectSettings->effects)
        total += effect.probability;
    // Weights are scaled down only when they total more than 1. Weights 2 and 2 become 0.5 each,
    // so a draw of 0.6 gives index 1; weights 0.2 and 0.3 stay as they are.
    const float scale = std::max(total, 1.0f);
    float sum = 0.0f;
    for (std::size_t i = 0; i < effectSettings->effects.size(); ++i) {
        sum += effectSettings->effects[i].probability / scale;
        if (sum > draw)
            return static_cast<int>(i);
    }
    return 0;
}

float EffectComponent::GetDelay(const Effect& effect) const
{
    const EffectSettings* settings = currentEffectSettings.Get();
    return effect.delay + (settings ? settings->delay : 0.0f) + effect.randomDelay.RandomRange();
}

void EffectComponent::OnReturnedToPool()
{
    isRunning = false;
    ++playbackGeneration; // the killed job's end reaches nothing any more
    if (playbackCoroutine)
        playbackCoroutine->KillCoroutine();
    playbackCoroutine.reset();
    // The effect is stopped while the caches still point at it; they are forgotten last.
    StopShownEffect();
    // Raised while the settings are still set, since the manager's listener needs them to find the
    // right count. The lists are then cleared so that the next user of this carrier does not
    // inherit these listeners.
    OnRecycled.Invoke(this);
    OnRecycled.Clear();
    OnDestroyed.Clear();
    OnStopped.Clear();
    if (Engine::ParticleSystem* system = cachedParticleSystem.Get()) {
        system->SetTime(0.0f);
        system->Clear(true);
    }
    ReturnAllInstances();
    isPaused = false;
    currentEffect.reset();
    currentEffectSettings = nullptr;
    ForgetCaches();
}

void EffectComponent::OnParentBeingDestroyed() { Stop(); }

void EffectComponent::OnDestroy()
{
    // A carrier destroyed while running raises OnStopped first and OnDestroyed second, so a
    // listener on both must cope with two calls.
    Stop();
    if (!IsApplicationShuttingDown())
        OnDestroyed.Invoke(this);
}

void EffectComponent::StopShownEffect()
{
    if (Engine::ParticleSystem* system = cachedParticleSystem.Get())
        system->Stop(true);
    else if (Engine::Animation* animation = cachedAnimation.Get())
        animation->Stop();
}

void EffectComponent::ReturnInstance(SceneObject* instance)
{
    // Handles whose objects are gone are dropped in the same sweep, which keeps the list from
    // growing during a long loop.
    std::erase_if(takenInstances, [instance](const Handle<SceneObject>& taken) { return !taken || taken == instance; });
    if (currentInstance == instance)
        currentInstance = nullptr;
    SceneObjectPool::ReturnToPool(instance);
}

void EffectComponent::ReturnAllInstances()
{
    // The list is moved out before the loop, so anything that a return sets off finds it already
    // empty and gives no instance back twice.
    std::vector<Handle<SceneObject>> taken = std::move(takenInstances);
    takenInstances.clear();
    currentInstance = nullptr;
    for (const Handle<SceneObject>& instance : taken)
        if (SceneObject* object = instance.Get())
            SceneObjectPool::ReturnToPool(object);
}

void EffectComponent::ForgetCaches()
{
    cachedParticleSystem = nullptr;
    cachedAnimation = nullptr;
}

} // namespace Qor::EffectSystem
