#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "foundation/singletons/component_singleton.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Qor {

// One template of the scene-object pool with its free instances.
struct SceneObjectPoolObject {
    SceneObjectPoolObject() = default;
    explicit SceneObjectPoolObject(Engine::SceneObject* prefab) : prefab(prefab) {}

    // The object new instances are copied from; its name is the entry's key.
    Engine::Handle<Engine::SceneObject> prefab;
    // Instances made when the pool wakes (authored entries only).
    int preAllocationCount = 1;
    // Inactive instances ready to hand out; the top of the stack is the back. Not authored.
    std::vector<Engine::Handle<Engine::SceneObject>> freeInstances;
};

// Reuses scene objects that are shown and hidden often instead of destroying them. Every
// template has a stack of inactive instances under the pool's own object; templates are
// known by name, and instances carry their template's name, so an instance finds its
// entry by its own name. The pool creates itself on first use and survives scene loads;
// placed in a scene, it prepares its authored templates when it wakes.
class SceneObjectPool : public AutoCreatedComponentSingleton<SceneObjectPool> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using PoolEventDelegate = std::function<void(Engine::SceneObject*)>;

    // Authored entries to prepare when the pool wakes.
    std::vector<SceneObjectPoolObject> poolObjects;

    // An instance of the template: a free one, or a new copy. Whatever is not given comes
    // from the template. Null for a null template; a template whose name has no entry yet
    // gets one.
    static Engine::SceneObject* Instantiate(Engine::SceneObject* prefab, Engine::SceneObject* parent = nullptr,
                                            const std::optional<Engine::Vector3>& position = std::nullopt,
                                            const std::optional<Engine::Quaternion>& rotation = std::nullopt,
                                            const std::optional<Engine::Vector3>& localScale = std::nullopt);
    // By template name; null when the name has no entry.
    static Engine::SceneObject* Instantiate(const std::string& prefabName, Engine::SceneObject* parent = nullptr,
                                            const std::optional<Engine::Vector3>& position = std::nullopt,
                                            const std::optional<Engine::Quaternion>& rotation = std::nullopt,
                                            const std::optional<Engine::Vector3>& localScale = std::nullopt);
    // A new entry for the template with `count` free instances, replacing any entry of
    // that name. Null, with a log line, for a missing template.
    static SceneObjectPoolObject* RegisterObject(Engine::SceneObject* prefab, int count = 1);

    // Deactivates the object, resets it to its template's placement and keeps it for
    // reuse; an object whose name has no entry becomes its own template. Components hear
    // "OnReturnedToPool" first. False for a missing object, during shutdown, while the
    // pool itself is being destroyed, and when the template is gone (the object is then
    // destroyed).
    static bool ReturnToPool(Engine::SceneObject* object);
    // Whether the object is among its entry's free instances.
    static bool Contains(Engine::SceneObject* object);
    // Forgets a handed-out instance, so that the pool's destruction leaves it alone.
    static void RemoveFromPool(Engine::SceneObject* object);

    // Callbacks run with the object each time it is returned; the id removes one.
    static Engine::CallbackId RegisterOnReturned(Engine::SceneObject* object, PoolEventDelegate callback);
    static void RemoveOnReturned(Engine::SceneObject* object, Engine::CallbackId callback);

    // Called before every scene load; the pool keeps its instances across loads.
    static void PreSceneLoad() {}

    // Copies the template's layout rectangle onto an instance that has one.
    static void ApplyRectTransform(const Engine::SceneObject* prefab, Engine::SceneObject* instance);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    SceneObjectPoolObject& Entry(Engine::SceneObject* object);

    static inline std::unordered_map<int, Engine::Callback<void(Engine::SceneObject*)>> delegates; // by instance id

    std::unordered_map<std::string, SceneObjectPoolObject> objectPool;
    std::unordered_map<int, Engine::Handle<Engine::SceneObject>> usedInstances; // by instance id
    bool tearingDown = false;
};

} // namespace Qor
