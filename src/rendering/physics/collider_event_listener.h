/*
 * Forwards engine contact callbacks to subscribers, with one class for the 3D world and one for
 * the 2D. Subscribers obtain the shared listener through Get and add handlers to the inherited
 * callback fields; an engine report then reaches an override here, which passes the matching field
 * to the base's Raise. Raise drops the report when the listener is not interactable or the field
 * is empty.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "rendering/physics/contact_event_listener.h"

namespace Qor::Physics {

// Relays the engine's 3D contact and trigger reports on its object to its subscribers.
class ColliderEventListener : public ContactEventListener<Engine::Collider, Engine::Collision> {
    RTTR_ENABLE(Qor::Physics::ContactEventListener<Engine::Collider, Engine::Collision>)
public:
    // The object's listener, added when it has none; every subscriber shares it.
    static ColliderEventListener* Get(Engine::SceneObject* sceneObject)
    {
        // Null for a null object. Repeated calls return the existing listener, so handlers must be
        // combined into its fields; assigning one would replace those of other subscribers.
        return GetOrAdd<ColliderEventListener>(sceneObject);
    }

    void OnCollisionEnter(const Engine::Collision& collision) override { Raise(onCollisionEnter, collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { Raise(onCollisionStay, collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { Raise(onCollisionExit, collision); }
    void OnTriggerEnter(Engine::Collider* other) override { Raise(onTriggerEnter, other); }
    void OnTriggerStay(Engine::Collider* other) override { Raise(onTriggerStay, other); }
    void OnTriggerExit(Engine::Collider* other) override { Raise(onTriggerExit, other); }
};

// The same for the 2D world's reports.
class Collider2DEventListener : public ContactEventListener<Engine::Collider2D, Engine::Collision2D> {
    // A different instantiation from the 3D base: the ancestor walk of one world does not see the
    // other's listeners, so a switched-off 3D listener on a parent leaves 2D ones below it active.
    RTTR_ENABLE(Qor::Physics::ContactEventListener<Engine::Collider2D, Engine::Collision2D>)
public:
    static Collider2DEventListener* Get(Engine::SceneObject* sceneObject)
    {
        return GetOrAdd<Collider2DEventListener>(sceneObject);
    }

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override { Raise(onCollisionEnter, collision); }
    void OnCollisionStay2D(const Engine::Collision2D& collision) override { Raise(onCollisionStay, collision); }
    void OnCollisionExit2D(const Engine::Collision2D& collision) override { Raise(onCollisionExit, collision); }
    void OnTriggerEnter2D(Engine::Collider2D* other) override { Raise(onTriggerEnter, other); }
    void OnTriggerStay2D(Engine::Collider2D* other) override { Raise(onTriggerStay, other); }
    void OnTriggerExit2D(Engine::Collider2D* other) override { Raise(onTriggerExit, other); }
};

} // namespace Qor::Physics
