/*
 * Turns the engine callbacks of one component into callback lists that others subscribe to.
 * Contacts arrive as colliders or collisions and leave as the other party's scene object, so
 * subscribers get no contact details. Scene loads come by a separate route: a subscription with
 * the scene manager that lasts from OnEnable to OnDisable, its token held in sceneLoaded_.
 */
#include "behaviour/engine_event_handler.h"

#include "behaviour/event_party.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace StateMachine {

EngineEventHandler* EngineEventHandler::Of(Engine::SceneObject& object)
{
    // Looking first keeps repeated calls from adding a second handler, so callers share the same
    // lists.
    if (auto* existing = object.GetComponent<EngineEventHandler>())
        return existing;
    return object.AddComponent<EngineEventHandler>();
}

void EngineEventHandler::OnEnable()
{
    // The callback holds a handle, not a raw pointer, so a load that comes after the handler is
    // gone does nothing.
    const Engine::Handle<EngineEventHandler> self(this);
    sceneLoaded_ = Engine::SceneManager::AddSceneLoaded([self](Engine::Scene& scene, Engine::LoadSceneMode) {
        if (EngineEventHandler* handler = self.Get())
            handler->onLevelWasLoaded.Invoke(scene.buildIndex());
    });
}

void EngineEventHandler::OnDisable()
{
    // Without this, each new enable would add one more subscription and a single load would be
    // passed on several times.
    Engine::SceneManager::RemoveSceneLoaded(sceneLoaded_);
    sceneLoaded_ = 0;
}

void EngineEventHandler::OnTriggerEnter(Engine::Collider* other)
{
    onTriggerEnter.Invoke(SceneObjectOfCollider(other));
}

void EngineEventHandler::OnTriggerExit(Engine::Collider* other) { onTriggerExit.Invoke(SceneObjectOfCollider(other)); }
void EngineEventHandler::OnTriggerStay(Engine::Collider* other) { onTriggerStay.Invoke(SceneObjectOfCollider(other)); }

void EngineEventHandler::OnTriggerEnter2D(Engine::Collider2D* other)
{
    onTriggerEnter.Invoke(SceneObjectOfCollider(other));
}

void EngineEventHandler::OnTriggerExit2D(Engine::Collider2D* other)
{
    onTriggerExit.Invoke(SceneObjectOfCollider(other));
}

void EngineEventHandler::OnTriggerStay2D(Engine::Collider2D* other)
{
    onTriggerStay.Invoke(SceneObjectOfCollider(other));
}

void EngineEventHandler::OnCollisionEnter(const Engine::Collision& collision)
{
    onCollisionEnter.Invoke(collision.sceneObject());
}

void EngineEventHandler::OnCollisionExit(const Engine::Collision& collision)
{
    onCollisionExit.Invoke(collision.sceneObject());
}

void EngineEventHandler::OnCollisionStay(const Engine::Collision& collision)
{
    onCollisionStay.Invoke(collision.sceneObject());
}

} // namespace StateMachine
