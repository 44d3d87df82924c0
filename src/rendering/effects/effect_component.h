#pragma once

#include "engine/animation/animation.h"
#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/particle_system.h"
#include "foundation/jobs/coroutine.h"
#include "foundation/jobs/ipausable.h"
#include "foundation/singletons/cached_component.h"
#include "rendering/effects/effect.h"
#include "rendering/effects/effect_settings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Qor::EffectSystem {

// The carrier of one playback: it picks the effects of a settings asset, shows each as
// an instance of its template taken from the scene-object pool, waits for it, and goes on
// as the loop type says. The carrier itself is pooled by the manager.
class EffectComponent : public CachedComponent, public IPausable {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using Completion = std::function<void(EffectComponent*)>;

    Engine::Callback<void(EffectComponent*)> OnRecycled;
    Engine::Callback<void(EffectComponent*)> OnDestroyed;
    Engine::Callback<void(EffectComponent*)> OnStopped;

    // The entry shown last (a copy), and the settings of the playback.
    const std::optional<Effect>& CurrentEffect() const { return currentEffect; }
    EffectSettings* CurrentEffectSettings() const { return currentEffectSettings.Get(); }
    bool IsRunning() const { return isRunning; }
    bool IsPaused() const override { return isPaused; }
    // A job exists and is not paused.
    bool IsPlaying() const;
    // The object of the entry shown last, while it is held.
    Engine::SceneObject* CurrentInstance() const { return currentInstance.Get(); }

    // Ends what runs and starts the settings' playback; onCompleted runs with the carrier
    // when it ends, normally or stopped.
    void Play(EffectSettings* effectSettings, Completion onCompleted);
    // True when it stopped a running playback.
    bool Stop();
    bool Destroy() { return Stop(); }
    bool Pause() override;
    bool Continue() override;

    // The entry the pick type chooses; null for an empty list. Sequence picks move
    // lastSequenceIndex on.
    const Effect* GetRandomEffect(const EffectSettings* effectSettings);
    // An index drawn by the normalized probabilities; 0 when the draw falls past them.
    int GetRandomEffectIndex(const EffectSettings* effectSettings) const;
    // The entry's delay, the settings' delay and a draw from the entry's random delay.
    float GetDelay(const Effect& effect) const;

    // Messages of the scene-object pool and of the framework's destroy.
    void OnReturnedToPool();
    void OnParentBeingDestroyed();

    void OnDestroy() override;

private:
    static Engine::Routine PlayEffect(Engine::Handle<EffectComponent> self, std::optional<Effect> effect);
    static Engine::Routine PlayRandom(Engine::Handle<EffectComponent> self);
    static Engine::Routine PlaySequence(Engine::Handle<EffectComponent> self, bool loopLast, bool random,
                                        bool loopSequence);

    void StopShownEffect();
    // Gives the instance back to its pool and forgets it.
    void ReturnInstance(Engine::SceneObject* instance);
    void ReturnAllInstances();
    void ForgetCaches();

    std::optional<Effect> currentEffect;
    Engine::Handle<EffectSettings> currentEffectSettings;
    bool isRunning = false;
    bool isPaused = false;
    Engine::Handle<Engine::ParticleSystem> cachedParticleSystem;
    Engine::Handle<Engine::Animation> cachedAnimation;
    std::shared_ptr<Coroutine> playbackCoroutine;
    // Each Play counts up, so a superseded job's end does not reach the newer playback.
    std::uint64_t playbackGeneration = 0;
    int lastSequenceIndex = 0;
    Engine::Handle<Engine::SceneObject> currentInstance;
    std::vector<Engine::Handle<Engine::SceneObject>> takenInstances;
};

} // namespace Qor::EffectSystem
