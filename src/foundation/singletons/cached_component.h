#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <atomic>

namespace Engine {
class SceneObject;
class Transform;
class RectTransform;
} // namespace Engine

namespace Qor {

// The base of the framework's and the game's components: caches its scene object,
// transform and layout rectangle, and owns the process-wide shutdown flag that pools
// and singletons consult before they clean up.
class CachedComponent : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    static bool IsApplicationShuttingDown() { return s_isApplicationShuttingDown.load(std::memory_order_relaxed); }
    static void SetIsApplicationShuttingDown(bool value) { s_isApplicationShuttingDown.store(value); }

    Engine::SceneObject* cachedSceneObject();
    Engine::Transform* cachedTransform();
    // Null when the object has no layout rectangle.
    Engine::RectTransform* cachedRectTransform();
    // Fills each empty or dead cache; the layout rectangle is searched for only once.
    void InitializeCaches();

    void Awake() override;
    void OnEnable() override;
    void OnApplicationQuit() override;

private:
    static inline std::atomic<bool> s_isApplicationShuttingDown{false};

    Engine::Handle<Engine::SceneObject> cachedSceneObjectDoNotUseDirectly;
    Engine::Handle<Engine::Transform> cachedTransformDoNotUseDirectly;
    Engine::Handle<Engine::RectTransform> cachedRectTransformDoNotUseDirectly;
    bool hasNoRectTransform = false;
};

} // namespace Qor
