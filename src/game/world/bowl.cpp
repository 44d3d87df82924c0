#include "game/world/bowl.h"

#include "device/audio/audio_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/particle_system.h"
#include "foundation/pools/scene_object_pool.h"

namespace Mewsly {

bool Bowl::IsPlayingUseEffect() const
{
    // The pool takes an instance back on its own when its particles have died out.
    const Engine::SceneObject* effect = useEffect.Get();
    return effect && effect->activeSelf() && !Qor::SceneObjectPool::Contains(useEffect.Get());
}

void Bowl::PlayUseEffect(bool enabled)
{
    if (!enabled) {
        // An effect going down with the scene is left to it.
        if (IsPlayingUseEffect() && !useEffect.Get()->IsDestroyRequested())
            Qor::SceneObjectPool::ReturnToPool(useEffect.Get());
        useEffect.Reset();
        useSound.Stop(false);
        useSound = {};
        return;
    }
    if (!IsPlayingUseEffect()) {
        useEffect.Reset();
        if (Engine::SceneObject* effectTemplate = useEffectTemplate.Get()) {
            // Beside the bowl rather than on it, so it does not move with the filling.
            Engine::SceneObject* effect = Qor::SceneObjectPool::Instantiate(
                effectTemplate, sceneObject()->parent(), transform()->position());
            if (effect) {
                useEffect = effect;
                if (auto* particles = effect->GetComponentInChildren<Engine::ParticleSystem>())
                    particles->Play(true);
            }
        }
    }
    if (!useSound.IsPlaying() && !useSoundId.empty())
        useSound = Qor::Audio::AudioManager::Play(useSoundId, transform());
}

void Bowl::OnDestroy()
{
    PlayUseEffect(false);
    WorldObject::OnDestroy();
}

} // namespace Mewsly
