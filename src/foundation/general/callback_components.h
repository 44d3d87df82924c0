#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/cached_component.h"

namespace Engine {
class SceneObject;
}

namespace Qor::General {

// Turns the destruction of its component into a callback with the scene object.
class OnDestroyDelegate : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using Del = Engine::Callback<void(Engine::SceneObject*)>::Handler;

    Engine::Callback<void(Engine::SceneObject*)> OnDestroyed;

    void OnDestroy() override;
};

// Turns enabling and disabling into callbacks with the scene object.
class OnEnableDelegate : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using Del = Engine::Callback<void(Engine::SceneObject*)>::Handler;

    Engine::Callback<void(Engine::SceneObject*)> OnEnabled;
    Engine::Callback<void(Engine::SceneObject*)> OnDisabled;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Qor::General
