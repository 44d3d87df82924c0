/*
 * Declares a component that narrows the engine's contact and pointer callbacks down to one chosen
 * event. Its user picks type and subscribes to onTrigger, in either order; the overrides feed the
 * private Raise, which compares and forwards. The class keeps no past events for a late
 * subscriber.
 */
#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

#include <cstdint>

namespace Engine {
class SceneObject;
}

namespace StateMachine {

// Passes one engine callback of its scene object on, the one its `type` names: a contact
// with the other party's scene object, a pointer event with its own.
class EngineEventTrigger : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    // Explicit numbers keep each name's value fixed when entries are added or moved: 0 to 5 are
    // the 3D contacts, 6 to 11 the 2D ones and 12 to 17 the pointer events. A new entry has no
    // effect until an override raises it.
    enum class EventType : std::int32_t {
        OnTriggerEnter = 0,
        OnTriggerExit = 1,
        OnTriggerStay = 2,
        OnCollisionEnter = 3,
        OnCollisionExit = 4,
        OnCollisionStay = 5,
        OnTriggerEnter2D = 6,
        OnTriggerExit2D = 7,
        OnTriggerStay2D = 8,
        OnCollisionEnter2D = 9,
        OnCollisionExit2D = 10,
        OnCollisionStay2D = 11,
        OnMouseDown = 12,
        OnMouseUp = 13,
        OnMouseDrag = 14,
        OnMouseEnter = 15,
        OnMouseExit = 16,
        OnMouseOver = 17,
    };
    using Trigger = void(Engine::SceneObject* object);

    Engine::Callback<Trigger> onTrigger;
    // A component left as created passes on 3D trigger entries only.
    EventType type = EventType::OnTriggerEnter;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseDrag() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseOver() override;

private:
    // The overrides reach onTrigger through here; each must pass the event value it stands for, or
    // the filter picks the wrong callback.
    void Raise(EventType event, Engine::SceneObject* object);
};

} // namespace StateMachine
