#pragma once

#include "behaviour/engine_event_handler.h"
#include "behaviour/event_condition.h"
#include "behaviour/object_parameter.h"

namespace StateMachine::Condition::UEvent {

// An event condition on a scene object's contacts: at entry it finds or adds the object's
// EngineEventHandler and subscribes to the handler's list that its class names.
class SceneObjectEventCondition : public EventCondition {
    RTTR_ENABLE(EventCondition)
public:
    Engine::Handle<ObjectParameter> sceneObject; // the watched object
    Engine::Handle<EngineEventHandler> handler;  // found or added at entry

    void OnEnter() override;

protected:
    using Channel = Engine::Callback<EngineEventHandler::Trigger> EngineEventHandler::*;
    explicit SceneObjectEventCondition(Channel channel) : channel_(channel) {}
    // Runs for each event heard: sets the latch.
    virtual void Heard(Engine::SceneObject* other);

private:
    Channel channel_;
};

// As above, storing the other party into `other` before the latch is set.
class EnterEventCondition : public SceneObjectEventCondition {
    RTTR_ENABLE(SceneObjectEventCondition)
public:
    Engine::Handle<ObjectParameter> other; // receives the entering object

protected:
    using SceneObjectEventCondition::SceneObjectEventCondition;
    void Heard(Engine::SceneObject* entering) override;
};

class OnCollisionEnter : public SceneObjectEventCondition {
    RTTR_ENABLE(SceneObjectEventCondition)
public:
    OnCollisionEnter() : SceneObjectEventCondition(&EngineEventHandler::onCollisionEnter) {}
};

class OnCollisionExit : public SceneObjectEventCondition {
    RTTR_ENABLE(SceneObjectEventCondition)
public:
    OnCollisionExit() : SceneObjectEventCondition(&EngineEventHandler::onCollisionExit) {}
};

class OnCollisionStay : public SceneObjectEventCondition {
    RTTR_ENABLE(SceneObjectEventCondition)
public:
    OnCollisionStay() : SceneObjectEventCondition(&EngineEventHandler::onCollisionStay) {}
};

class OnTriggerEnter : public EnterEventCondition {
    RTTR_ENABLE(EnterEventCondition)
public:
    OnTriggerEnter() : EnterEventCondition(&EngineEventHandler::onTriggerEnter) {}
};

class OnTriggerExit : public SceneObjectEventCondition {
    RTTR_ENABLE(SceneObjectEventCondition)
public:
    OnTriggerExit() : SceneObjectEventCondition(&EngineEventHandler::onTriggerExit) {}
};

class OnTriggerStay : public SceneObjectEventCondition {
    RTTR_ENABLE(SceneObjectEventCondition)
public:
    OnTriggerStay() : SceneObjectEventCondition(&EngineEventHandler::onTriggerStay) {}
};

// The 2D trigger conditions listen to the same lists as the 3D ones: the handler passes
// 3D and 2D trigger contacts on alike.
class OnTriggerEnter2D : public EnterEventCondition {
    RTTR_ENABLE(EnterEventCondition)
public:
    OnTriggerEnter2D() : EnterEventCondition(&EngineEventHandler::onTriggerEnter) {}
};

class OnTriggerExit2D : public SceneObjectEventCondition {
    RTTR_ENABLE(SceneObjectEventCondition)
public:
    OnTriggerExit2D() : SceneObjectEventCondition(&EngineEventHandler::onTriggerExit) {}
};

class OnTriggerStay2D : public SceneObjectEventCondition {
    RTTR_ENABLE(SceneObjectEventCondition)
public:
    OnTriggerStay2D() : SceneObjectEventCondition(&EngineEventHandler::onTriggerStay) {}
};

} // namespace StateMachine::Condition::UEvent
