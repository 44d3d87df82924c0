/*
 * Runs a particle effect that can be used many times. Awake records the system's starting
 * settings, Update watches for its end or the time-out, and SceneObjectPool is then asked to take
 * the object back. The pool's return message restores the settings and stops the system, and its
 * next Awake message starts the cycle again. The isInPool flag tells OnDisable whether the pool
 * itself switched the object off.
 */
#include "foundation/pools/pool_particle_system.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/pools/scene_object_pool.h"

namespace Qor {

void PoolParticleSystem::Awake()
{
    CachedComponent::Awake();
    isInPool = false;
    if (!poolRoot)
        poolRoot = sceneObject();
    cachedParticleSystem = root;
    if (!cachedParticleSystem)
        cachedParticleSystem = sceneObject()->GetComponent<Engine::ParticleSystem>();
    Engine::ParticleSystem* system = cachedParticleSystem.Get();
    if (!system) {
        Engine::Log::Error("No particle system component attached", this);
        return;
    }
    initialEmissionRate = system->emissionRate;
    initialEnableEmission = system->emissionEnabled;
    initialLoop = system->loop;
    system->Simulate(0.005f, true);
    if (system->playOnAwake && !system->isPlaying())
        system->Play(true);
}

void PoolParticleSystem::OnEnable()
{
    CachedComponent::OnEnable();
    expiredTime = 0.0f;
}

void PoolParticleSystem::Update()
{
    const Engine::ParticleSystem* system = cachedParticleSystem.Get();
    if (autoDestroy && system && !system->IsAlive(includeChildren)) {
        SceneObjectPool::ReturnToPool(poolRoot.Get());
        return;
    }
    expiredTime += Engine::Time::deltaTime();
    if (timeOut > 0.0f && expiredTime >= timeOut)
        SceneObjectPool::ReturnToPool(poolRoot.Get());
}

void PoolParticleSystem::OnDisable()
{
    // Switched off from outside (a parent deactivated): back to the pool once the frame is over.
    if (IsApplicationShuttingDown() || isInPool || !cachedParticleSystem || !(autoDestroy || timeOut > 0.0f))
        return;
    waitAndReturnToPoolCoroutine = Coroutine::Create(WaitAndReturnToPool(this));
}

Engine::Routine PoolParticleSystem::WaitAndReturnToPool(Engine::Handle<PoolParticleSystem> self)
{
    co_yield Engine::WaitForEndOfFrame{};
    // By the end of the frame the object may have been destroyed or already returned by other
    // means, so both are checked again.
    if (self && !self->isInPool)
        SceneObjectPool::ReturnToPool(self->sceneObject());
}

void PoolParticleSystem::OnDestroy()
{
    if (IsApplicationShuttingDown())
        return;
    SceneObjectPool::RemoveFromPool(sceneObject());
    if (waitAndReturnToPoolCoroutine)
        waitAndReturnToPoolCoroutine->KillCoroutine();
}

void PoolParticleSystem::OnReturnedToPool()
{
    if (waitAndReturnToPoolCoroutine)
        waitAndReturnToPoolCoroutine->KillCoroutine();
    // SceneObjectPool sends this message before it deactivates the object, so OnDisable sees the
    // flag and does not start another return.
    isInPool = true;
    Engine::ParticleSystem* system = cachedParticleSystem.Get();
    if (!system)
        return;
    // Awake reads these values again on reuse, so changes made during use have to be undone before
    // then.
    system->emissionRate = initialEmissionRate;
    system->emissionEnabled = initialEnableEmission;
    system->loop = initialLoop;
    system->Stop(true);
    system->SetTime(0.0f);
    system->Clear(true);
}

void PoolParticleSystem::OnParentBeingDestroyed() { SceneObjectPool::ReturnToPool(poolRoot.Get()); }

} // namespace Qor
