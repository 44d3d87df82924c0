/*
 * Funnels eighteen engine callbacks into one list. Each override pairs its own event value with a
 * scene object and hands both to Raise, which lets only the selected event through to onTrigger.
 * Nothing is kept between callbacks.
 */
#include "behaviour/engine_event_trigger.h"

#include "behaviour/event_party.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace StateMachine {

void EngineEventTrigger::Raise(EventType event, Engine::SceneObject* object)
{
    // The comparison is made afresh for each event, so a change of type takes effect with the next
    // callback and needs no new subscription. With type OnTriggerExit (1), an OnTriggerEnter (0)
    // stops here.
    if (event == type)
        onTrigger.Invoke(object);
}

void EngineEventTrigger::OnTriggerEnter(Engine::Collider* other)
{
    // A null collider becomes a null object and the event is still raised, so subscribers must be
    // ready for null.
    Raise(EventType::OnTriggerEnter, SceneObjectOfCollider(other));
}

void EngineEventTrigger::OnTriggerExit(Engine::Collider* other)
{
    Raise(EventType::OnTriggerExit, SceneObjectOfCollider(other));
}

void EngineEventTrigger::OnTriggerStay(Engine::Collider* other)
{
    Raise(EventType::OnTriggerStay, SceneObjectOfCollider(other));
}

void EngineEventTrigger::OnCollisionEnter(const Engine::Collision& collision)
{
    Raise(EventType::OnCollisionEnter, collision.sceneObject());
}

void EngineEventTrigger::OnCollisionExit(const Engine::Collision& collision)
{
    Raise(EventType::OnCollisionExit, collision.sceneObject());
}

void EngineEventTrigger::OnCollisionStay(const Engine::Collision& collision)
{
    Raise(EventType::OnCollisionStay, collision.sceneObject());
}

void EngineEventTrigger::OnTriggerEnter2D(Engine::Collider2D* other)
{
    // 2D contacts have event values of their own: with type OnTriggerEnter (0), a 2D entry is
    // raised as OnTriggerEnter2D (6) and dropped.
    Raise(EventType::OnTriggerEnter2D, SceneObjectOfCollider(other));
}

void EngineEventTrigger::OnTriggerExit2D(Engine::Collider2D* other)
{
    Raise(EventType::OnTriggerExit2D, SceneObjectOfCollider(other));
}

void EngineEventTrigger::OnTriggerStay2D(Engine::Collider2D* other)
{
    Raise(EventType::OnTriggerStay2D, SceneObjectOfCollider(other));
}

void EngineEventTrigger::OnCollisionEnter2D(const Engine::Collision2D& collision)
{
    Raise(EventType::OnCollisionEnter2D, collision.sceneObject());
}

void EngineEventTrigger::OnCollisionExit2D(const Engine::Collision2D& collision)
{
    Raise(EventType::OnCollisionExit2D, collision.sceneObject());
}

void EngineEventTrigger::OnCollisionStay2D(const Engine::Collision2D& collision)
{
    Raise(EventType::OnCollisionStay2D, collision.sceneObject());
}

// Pointer events have no other party, so subscribers get the object this component sits on.
void EngineEventTrigger::OnMouseDown() { Raise(EventType::OnMouseDown, sceneObject()); }
void EngineEventTrigger::OnMouseUp() { Raise(EventType::OnMouseUp, sceneObject()); }
void EngineEventTrigger::OnMouseDrag() { Raise(EventType::OnMouseDrag, sceneObject()); }
void EngineEventTrigger::OnMouseEnter() { Raise(EventType::OnMouseEnter, sceneObject()); }
void EngineEventTrigger::OnMouseExit() { Raise(EventType::OnMouseExit, sceneObject()); }
void EngineEventTrigger::OnMouseOver() { Raise(EventType::OnMouseOver, sceneObject()); }

} // namespace StateMachine
