/*
 * Reuses scene objects through one entry per template name, which holds the template and its free
 * instances. Instantiate takes a live free instance or copies the template, places it and records
 * it in usedInstances. ReturnToPool announces the return, deactivates and resets the object, and
 * puts it on the free list. The object's name ties the two together, so it must still match the
 * entry's key when the object comes back. OnAwake fills the entries from poolObjects, and
 * OnDestroy destroys free and used instances alike.
 */
#include "foundation/pools/scene_object_pool.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/rect_transform_extension.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/utilities/qor_tools.h"

#include <algorithm>
#include <unordered_set>

namespace Qor {

using Engine::SceneObject;
using General::QORTools;

// The name alone decides which entry serves the call, so a different template with an already
// registered name gets instances of the registered one.
SceneObject* SceneObjectPool::Instantiate(SceneObject* prefab, SceneObject* parent,
                                          const std::optional<Engine::Vector3>& position,
                                          const std::optional<Engine::Quaternion>& rotation,
                                          const std::optional<Engine::Vector3>& localScale)
{
    if (!Engine::IsAlive(prefab))
        return nullptr;
    if (!Instance()->objectPool.contains(prefab->name()))
        RegisterObject(prefab, 0);
    return Instantiate(prefab->name(), parent, position, rotation, localScale);
}

SceneObject* SceneObjectPool::Instantiate(const std::string& prefabName, SceneObject* parent,
                                          const std::optional<Engine::Vector3>& position,
                                          const std::optional<Engine::Quaternion>& rotation,
                                          const std::optional<Engine::Vector3>& localScale)
{
    SceneObjectPool* pool = Instance();
    const auto found = pool->objectPool.find(prefabName);
    if (found == pool->objectPool.end())
        return nullptr;
    SceneObjectPoolObject& entry = found->second;
    SceneObject* instance = nullptr;
    while (!instance && !entry.freeInstances.empty()) {
        instance = entry.freeInstances.back().Get(); // destroyed while pooled: dropped
        entry.freeInstances.pop_back();
    }
    SceneObject* prefab = entry.prefab.Get();
    // Without its template an instance keeps its own placement where nothing is given.
    const Engine::Transform* placement = prefab ? prefab->transform() : nullptr;

    if (instance) {
        // Parenting, activation and placement come before the broadcasts below, so components that
        // set themselves up again find the object in its final place. The position is written
        // after ApplyRectTransform, so that call cannot displace it.
        Engine::Transform* t = instance->transform();
        instance->SetParent(parent, true);
        QORTools::SetActive(instance, true);
        if (localScale || placement)
            t->SetLocalScale(localScale ? *localScale : placement->localScale());
        if (rotation || placement)
            t->SetRotation(rotation ? *rotation : placement->rotation());
        if (prefab)
            ApplyRectTransform(prefab, instance);
        if (position || placement)
            t->SetPosition(position ? *position : placement->position());
        // Pooled components set themselves up again as if new.
        instance->BroadcastMessage("Awake");
        instance->BroadcastMessage("Start");
    } else {
        if (!prefab) {
            Engine::Log::Error("SceneObjectPool: the template of '" + prefabName + "' is gone; nothing to copy");
            return nullptr;
        }
        instance = Engine::Instantiate(prefab, position ? *position : placement->position(),
                                       rotation ? *rotation : placement->rotation());
        instance->SetHideFlags(prefab->hideFlags());
        instance->SetParent(parent, true);
        instance->transform()->SetLocalScale(localScale ? *localScale : placement->localScale());
        // Entry looks the object up by name on return; a copy left under an unknown name would be
        // registered there as a template of its own.
        instance->SetName(prefabName);
        ApplyRectTransform(prefab, instance);
        instance->transform()->SetPosition(position ? *position : placement->position());
    }
    pool->usedInstances[instance->GetInstanceID()] = instance;
    return instance;
}

// The entry is built completely and then stored, replacing any earlier entry under that name
// together with its free list. A count of 0 registers the template without making copies, which is
// how Instantiate and Entry use it.
SceneObjectPoolObject* SceneObjectPool::RegisterObject(SceneObject* prefab, int count)
{
    if (!Engine::IsAlive(prefab)) {
        Engine::Log::Error("SceneObjectPool.RegisterObject: the template is null or destroyed");
        return nullptr;
    }
    SceneObjectPool* pool = Instance();
    SceneObjectPoolObject entry(prefab);
    for (int i = 0; i < count; ++i) {
        SceneObject* copy = Engine::Instantiate(prefab);
        copy->SetHideFlags(prefab->hideFlags());
        copy->SetParent(pool->sceneObject(), true);
        QORTools::SetActive(copy, false);
        copy->SetName(prefab->name());
        entry.freeInstances.emplace_back(copy);
    }
    SceneObjectPoolObject& stored = pool->objectPool[prefab->name()];
    stored = std::move(entry);
    return &stored;
}

// An object with an unknown name becomes its own template, so one that the pool did not make can
// be returned too. RegisterObject gives null only for a dead object, and both callers rule that
// out first, which makes the dereference valid.
SceneObjectPoolObject& SceneObjectPool::Entry(SceneObject* object)
{
    const auto found = objectPool.find(object->name());
    return found != objectPool.end() ? found->second : *RegisterObject(object, 0);
}

bool SceneObjectPool::ReturnToPool(SceneObject* object)
{
    if (IsApplicationShuttingDown() || !Engine::IsAlive(object))
        return false;
    SceneObjectPool* pool = Instance();
    // Instances that hear of the pool's own destruction may try to come back; they go
    // with it instead of joining a dying hierarchy.
    if (pool->tearingDown)
        return false;
    SceneObjectPoolObject& entry = pool->Entry(object);

    // Handlers run before deactivation and reset, which lets PoolParticleSystem set isInPool ahead
    // of its OnDisable.
    object->BroadcastMessage("OnReturnedToPool", {}, Engine::SendMessageOptions::DontRequireReceiver, true);
    if (const auto callbacks = delegates.find(object->GetInstanceID()); callbacks != delegates.end())
        callbacks->second.Invoke(object);
    if (!Engine::IsAlive(object))
        return false; // a handler destroyed it
    QORTools::SetActive(object, false);

    const SceneObject* prefab = entry.prefab.Get();
    if (!prefab) {
        Engine::Log::Error("Tried to return SceneObject to pool without prefab: " + object->name(), object);
        QORTools::DestroyImmediate(object);
        return false;
    }
    object->SetParent(pool->sceneObject(), true);
    Engine::Transform* t = object->transform();
    t->SetLocalScale(prefab->transform()->localScale());
    t->SetRotation(prefab->transform()->rotation());
    t->SetPosition(prefab->transform()->position());
    object->SetName(prefab->name());
    // Speed left from the last use would otherwise carry over to the next one; kinematic bodies
    // are left as they are.
    Extensions::SceneObjectExtension::ForEachComponent<Engine::Rigidbody>(object, [](Engine::Rigidbody& body) {
        if (!body.isKinematic) {
            body.velocity = Engine::Vector3::zero;
            body.angularVelocity = Engine::Vector3::zero;
        }
    });
    // A second return of the same object repeats the steps above and still gives true, but must
    // not add another handle: Instantiate could then hand one object to two users.
    const bool isFree = std::any_of(entry.freeInstances.begin(), entry.freeInstances.end(),
                                    [object](const auto& free) { return free == object; });
    if (!isFree) {
        entry.freeInstances.emplace_back(object);
        pool->usedInstances.erase(object->GetInstanceID());
    }
    return true;
}

// The lookup goes through Entry, so asking about an unknown name registers the object as a
// template and then answers false.
bool SceneObjectPool::Contains(SceneObject* object)
{
    if (!Engine::IsAlive(object))
        return false;
    const SceneObjectPoolObject& entry = Instance()->Entry(object);
    return std::any_of(entry.freeInstances.begin(), entry.freeInstances.end(),
                       [object](const auto& free) { return free == object; });
}

// Only the used record is dropped. A destroyed object's handle in a free list reads as null and is
// discarded when Instantiate next meets it.
void SceneObjectPool::RemoveFromPool(SceneObject* object)
{
    // No pool, nothing handed out: a dying object does not call a new pool into being.
    if (SceneObjectPool* pool = ComponentSingleton::Instance(); pool && Engine::IsAlive(object))
        pool->usedInstances.erase(object->GetInstanceID());
}

// Callbacks are keyed by instance id, separately from the pool entries, and run on each return
// until removed. The object must not be null here.
Engine::CallbackId SceneObjectPool::RegisterOnReturned(SceneObject* object, PoolEventDelegate callback)
{
    return delegates[object->GetInstanceID()].Add(std::move(callback));
}

void SceneObjectPool::RemoveOnReturned(SceneObject* object, Engine::CallbackId callback)
{
    const auto found = delegates.find(object->GetInstanceID());
    if (found == delegates.end())
        return;
    found->second.Remove(callback);
    if (found->second.Empty())
        delegates.erase(found);
}

void SceneObjectPool::ApplyRectTransform(const SceneObject* prefab, SceneObject* instance)
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(instance->transform());
    const auto* templateRect = dynamic_cast<const Engine::RectTransform*>(prefab->transform());
    if (rect && templateRect)
        Extensions::RectTransformExtension::ApplyFrom(rect, templateRect);
}

void SceneObjectPool::OnAwake()
{
    // Dead templates go first because the loop below uses each prefab without a null check.
    std::erase_if(poolObjects, [](const SceneObjectPoolObject& entry) { return !entry.prefab; });
    for (const SceneObjectPoolObject& authored : poolObjects) {
        SceneObject* prefab = authored.prefab.Get();
        objectPool[prefab->name()] = authored;
        // New instances are gathered apart from the free list. Were they added at once, the next
        // Instantiate would take the one just made, and a preAllocationCount of 3 would list a
        // single object three times.
        std::vector<Engine::Handle<SceneObject>> made;
        for (int i = 0; i < authored.preAllocationCount; ++i) {
            SceneObject* instance = Instantiate(prefab);
            instance->SetParent(sceneObject(), true);
            QORTools::SetActive(instance, false);
            instance->SetName(prefab->name());
            made.emplace_back(instance);
        }
        objectPool[prefab->name()].freeInstances = std::move(made);
    }
}

void SceneObjectPool::OnDestroy()
{
    if (!IsApplicationShuttingDown()) {
        tearingDown = true;
        // Collected first: destroying an instance runs code that may reach the pool again.
        std::vector<Engine::Handle<SceneObject>> instances;
        for (const auto& [name, entry] : objectPool)
            instances.insert(instances.end(), entry.freeInstances.begin(), entry.freeInstances.end());
        for (const auto& [id, instance] : usedInstances)
            instances.push_back(instance);
        // Instances pre-allocated by OnAwake are recorded as used by Instantiate and also listed
        // as free, so one object can appear twice here; the set of ids lets it be destroyed once.
        std::unordered_set<int> destroyed;
        for (const auto& handle : instances)
            if (SceneObject* instance = handle.Get(); instance && destroyed.insert(instance->GetInstanceID()).second)
                QORTools::DestroyImmediate(instance);
    }
    AutoCreatedComponentSingleton::OnDestroy();
}

} // namespace Qor
