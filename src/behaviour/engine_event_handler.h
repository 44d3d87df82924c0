#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

#include <cstdint>

namespace Engine {
class SceneObject;
}

namespace StateMachine {

// Passes the engine's contact and scene-load callbacks of its scene object on as plain
// callbacks, for graph conditions to subscribe to. 3D and 2D trigger contacts share one
// list each; 2D collisions and the pointer are not passed on. Added on demand by the
// conditions, one per object, and kept there.
class EngineEventHandler : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    using OnLevelWasLoadedDel = void(int buildIndex);
    using Trigger = void(Engine::SceneObject* other);

    Engine::Callback<OnLevelWasLoadedDel> onLevelWasLoaded;
    Engine::Callback<Trigger> onTriggerEnter;
    Engine::Callback<Trigger> onTriggerExit;
    Engine::Callback<Trigger> onTriggerStay;
    Engine::Callback<Trigger> onCollisionEnter;
    Engine::Callback<Trigger> onCollisionExit;
    Engine::Callback<Trigger> onCollisionStay;

    // The object's handler, added when it has none; null when the object refuses it.
    static EngineEventHandler* Of(Engine::SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;

private:
    std::uint64_t sceneLoaded_ = 0;
};

} // namespace StateMachine
