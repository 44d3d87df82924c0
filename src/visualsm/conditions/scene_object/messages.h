/*
 * Turns the shared latch template into concrete conditions by giving each one a flag to latch and
 * a listener delegate to subscribe to. The base does the rest: entry clears the flag and
 * subscribes, a contact sets it, `Validate` reads it and exit unsubscribes. The alias a class
 * derives from fixes both the listener type and the delegate type, so it has to agree with the
 * field returned.
 */
#pragma once

#include "visualsm/conditions/scene_object/contact_message.h"

#include "rendering/physics/collider_event_listener.h"

namespace Qor::StateMachine::Conditions::SceneObject::Messages {

// The four kinds of report: 3D or 2D, collision record or the other collider.
using CollisionMessage = ContactMessage<Physics::ColliderEventListener, Physics::ColliderEventListener::CollisionDelegate>;
using TriggerMessage = ContactMessage<Physics::ColliderEventListener, Physics::ColliderEventListener::ColliderDelegate>;
using CollisionMessage2D =
    ContactMessage<Physics::Collider2DEventListener, Physics::Collider2DEventListener::CollisionDelegate>;
using TriggerMessage2D =
    ContactMessage<Physics::Collider2DEventListener, Physics::Collider2DEventListener::ColliderDelegate>;

// One condition per contact message; each names its latch (not authored) and the
// listener field it listens to.

class OnCollisionEnter : public CollisionMessage {
    RTTR_ENABLE(CollisionMessage)
public:
    bool hasCollision = false;

protected:
    // Returned by reference because the base clears and sets the flag through this call.
    bool& Latch() override { return hasCollision; }
    // Entry adds the handler to this delegate and exit removes it from the same one, so the choice
    // must not vary between calls; otherwise the handler would stay subscribed.
    Delegate& Field(Listener& listener) const override { return listener.onCollisionEnter; }
};

// One stay report is enough: if contact is reported in one frame and not in the next, the
// condition still holds in both.
class OnCollisionStay : public CollisionMessage {
    RTTR_ENABLE(CollisionMessage)
public:
    bool hasCollision = false;

protected:
    bool& Latch() override { return hasCollision; }
    Delegate& Field(Listener& listener) const override { return listener.onCollisionStay; }
};

// Needs no enter report first, so a contact that began before the state was entered counts when
// its end is relayed.
class OnCollisionExit : public CollisionMessage {
    RTTR_ENABLE(CollisionMessage)
public:
    bool hasCollision = false;

protected:
    bool& Latch() override { return hasCollision; }
    Delegate& Field(Listener& listener) const override { return listener.onCollisionExit; }
};

// `Listener` here is the 2D listener taken from the base alias, so the same field name as in the
// 3D class selects a different delegate.
class OnCollisionEnter2D : public CollisionMessage2D {
    RTTR_ENABLE(CollisionMessage2D)
public:
    // The 2D collision latches carry a suffix that the 2D trigger latches do not.
    bool hasCollision2D = false;

protected:
    bool& Latch() override { return hasCollision2D; }
    Delegate& Field(Listener& listener) const override { return listener.onCollisionEnter; }
};

class OnCollisionStay2D : public CollisionMessage2D {
    RTTR_ENABLE(CollisionMessage2D)
public:
    bool hasCollision2D = false;

protected:
    bool& Latch() override { return hasCollision2D; }
    Delegate& Field(Listener& listener) const override { return listener.onCollisionStay; }
};

class OnCollisionExit2D : public CollisionMessage2D {
    RTTR_ENABLE(CollisionMessage2D)
public:
    bool hasCollision2D = false;

protected:
    bool& Latch() override { return hasCollision2D; }
    Delegate& Field(Listener& listener) const override { return listener.onCollisionExit; }
};

// Trigger delegates pass the other collider instead of a collision record; the base handler takes
// either and ignores it, so only the alias changes.
class OnTriggerEnter : public TriggerMessage {
    RTTR_ENABLE(TriggerMessage)
public:
    bool isTriggerEntered = false;

protected:
    bool& Latch() override { return isTriggerEntered; }
    Delegate& Field(Listener& listener) const override { return listener.onTriggerEnter; }
};

// Tells that a stay was relayed since entry, not that something is inside the trigger now.
class OnTriggerStay : public TriggerMessage {
    RTTR_ENABLE(TriggerMessage)
public:
    bool isTriggerStay = false;

protected:
    bool& Latch() override { return isTriggerStay; }
    Delegate& Field(Listener& listener) const override { return listener.onTriggerStay; }
};

class OnTriggerExit : public TriggerMessage {
    RTTR_ENABLE(TriggerMessage)
public:
    bool isTriggerExit = false;

protected:
    bool& Latch() override { return isTriggerExit; }
    Delegate& Field(Listener& listener) const override { return listener.onTriggerExit; }
};

// Shares its latch name with the 3D trigger class, but each object has its own flag.
class OnTriggerEnter2D : public TriggerMessage2D {
    RTTR_ENABLE(TriggerMessage2D)
public:
    bool isTriggerEntered = false;

protected:
    bool& Latch() override { return isTriggerEntered; }
    Delegate& Field(Listener& listener) const override { return listener.onTriggerEnter; }
};

class OnTriggerStay2D : public TriggerMessage2D {
    RTTR_ENABLE(TriggerMessage2D)
public:
    bool isTriggerStay = false;

protected:
    bool& Latch() override { return isTriggerStay; }
    Delegate& Field(Listener& listener) const override { return listener.onTriggerStay; }
};

// Several conditions may listen to one object at once: the subscription key includes the
// condition's own address, so the exit of one leaves the others subscribed.
class OnTriggerExit2D : public TriggerMessage2D {
    RTTR_ENABLE(TriggerMessage2D)
public:
    bool isTriggerExit = false;

protected:
    bool& Latch() override { return isTriggerExit; }
    Delegate& Field(Listener& listener) const override { return listener.onTriggerExit; }
};

} // namespace Qor::StateMachine::Conditions::SceneObject::Messages
