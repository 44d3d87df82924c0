/*
 * Describes the pool and its particle component to reflection, so that authored data can fill
 * their settings by name. The pool's free instances are not listed, since they come into being
 * only at run time.
 */
#include "engine/reflection/registration.h"
#include "foundation/pools/pool_particle_system.h"
#include "foundation/pools/scene_object_pool.h"

// The two particle methods are registered as well, which lets them be found by name;
// "OnReturnedToPool" is the message the pool sends.
RTTR_REGISTRATION
{
    using namespace Qor;
    using Engine::Reflection::Class;
    Class<SceneObjectPoolObject>("Qor.SceneObjectPoolObject")
        .Field("prefab", &SceneObjectPoolObject::prefab)
        .Field("preAllocationCount", &SceneObjectPoolObject::preAllocationCount);
    Class<SceneObjectPool>("Qor.SceneObjectPool").Field("poolObjects", &SceneObjectPool::poolObjects);
    Class<PoolParticleSystem>("Qor.PoolParticleSystem")
        .Field("timeOut", &PoolParticleSystem::timeOut)
        .Field("root", &PoolParticleSystem::root)
        .Field("includeChildren", &PoolParticleSystem::includeChildren)
        .Field("autoDestroy", &PoolParticleSystem::autoDestroy)
        .Field("poolRoot", &PoolParticleSystem::poolRoot)
        .Method("OnReturnedToPool", &PoolParticleSystem::OnReturnedToPool)
        .Method("OnParentBeingDestroyed", &PoolParticleSystem::OnParentBeingDestroyed);
}
