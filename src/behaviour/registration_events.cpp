/*
 * Makes the event conditions, and the two components they listen through, known to reflection. The
 * fields a graph author sets, such as the watched object, the event type and the parameter that
 * receives the event's object, are registered as stored data. The latch and the handlers are
 * NonSerialized, because entering a state finds or adds the handler and an event sets the latch.
 * Fields of the shared bases are registered once on the base, and the concrete conditions inherit
 * them.
 */
#include "behaviour/engine_event_handler.h"
#include "behaviour/engine_event_trigger.h"
#include "behaviour/event_condition.h"
#include "behaviour/message_parameter_type.h"
#include "behaviour/on_custom_event.h"
#include "behaviour/on_engine_event.h"
#include "behaviour/on_level_was_loaded.h"
#include "behaviour/scene_object_event_conditions.h"
#include "engine/reflection/registration.h"

// Most contact conditions have no Field line, because their constructor fixes the handler list
// they listen to and their settings sit in the bases: OnTriggerEnter has sceneObject from one base
// and other from the next. The field types matter to ParameterFieldsOf. For OnEngineEvent it finds
// sceneObject and store, which are handles to an ObjectParameter; type is an enum and handler
// points to a component, so neither is bound or destroyed as a parameter. Names such as
// OnTriggerEnter stand both for an EventType value and for a condition class, and the full
// registered names keep them apart.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine;
    using namespace StateMachine::Condition::UEvent;
    using Action::MessageParameterType;
    using EventType = EngineEventTrigger::EventType;

    Enum<MessageParameterType>("StateMachine.Action.MessageParameterType",
                               {{"None", MessageParameterType::None},
                                {"Int", MessageParameterType::Int},
                                {"Float", MessageParameterType::Float},
                                {"String", MessageParameterType::String},
                                {"Object", MessageParameterType::Object}});
    Enum<EventType>("StateMachine.EngineEventTrigger.EventType",
                    {{"OnTriggerEnter", EventType::OnTriggerEnter},
                     {"OnTriggerExit", EventType::OnTriggerExit},
                     {"OnTriggerStay", EventType::OnTriggerStay},
                     {"OnCollisionEnter", EventType::OnCollisionEnter},
                     {"OnCollisionExit", EventType::OnCollisionExit},
                     {"OnCollisionStay", EventType::OnCollisionStay},
                     {"OnTriggerEnter2D", EventType::OnTriggerEnter2D},
                     {"OnTriggerExit2D", EventType::OnTriggerExit2D},
                     {"OnTriggerStay2D", EventType::OnTriggerStay2D},
                     {"OnCollisionEnter2D", EventType::OnCollisionEnter2D},
                     {"OnCollisionExit2D", EventType::OnCollisionExit2D},
                     {"OnCollisionStay2D", EventType::OnCollisionStay2D},
                     {"OnMouseDown", EventType::OnMouseDown},
                     {"OnMouseUp", EventType::OnMouseUp},
                     {"OnMouseDrag", EventType::OnMouseDrag},
                     {"OnMouseEnter", EventType::OnMouseEnter},
                     {"OnMouseExit", EventType::OnMouseExit},
                     {"OnMouseOver", EventType::OnMouseOver}});

    Class<EngineEventHandler>("StateMachine.EngineEventHandler");
    Class<EngineEventTrigger>("StateMachine.EngineEventTrigger").Field("type", &EngineEventTrigger::type);

    // The shared bases; no graph names them, as they cannot be created.
    Class<EventCondition>("StateMachine.Condition.UEvent.EventCondition")
        .Field("isTrigger", &EventCondition::isTrigger, NonSerialized);
    Class<SceneObjectEventCondition>("StateMachine.Condition.UEvent.SceneObjectEventCondition")
        .Field("sceneObject", &SceneObjectEventCondition::sceneObject)
        .Field("handler", &SceneObjectEventCondition::handler, NonSerialized);
    Class<EnterEventCondition>("StateMachine.Condition.UEvent.EnterEventCondition")
        .Field("other", &EnterEventCondition::other);

    Class<OnCollisionEnter>("StateMachine.Condition.UEvent.OnCollisionEnter");
    Class<OnCollisionExit>("StateMachine.Condition.UEvent.OnCollisionExit");
    Class<OnCollisionStay>("StateMachine.Condition.UEvent.OnCollisionStay");
    Class<OnTriggerEnter>("StateMachine.Condition.UEvent.OnTriggerEnter");
    Class<OnTriggerExit>("StateMachine.Condition.UEvent.OnTriggerExit");
    Class<OnTriggerStay>("StateMachine.Condition.UEvent.OnTriggerStay");
    Class<OnTriggerEnter2D>("StateMachine.Condition.UEvent.OnTriggerEnter2D");
    Class<OnTriggerExit2D>("StateMachine.Condition.UEvent.OnTriggerExit2D");
    Class<OnTriggerStay2D>("StateMachine.Condition.UEvent.OnTriggerStay2D");
    Class<OnLevelWasLoaded>("StateMachine.Condition.UEvent.OnLevelWasLoaded")
        .Field("handler", &OnLevelWasLoaded::handler, NonSerialized);
    Class<OnEngineEvent>("StateMachine.Condition.UEvent.OnEngineEvent")
        .Field("sceneObject", &OnEngineEvent::sceneObject)
        .Field("type", &OnEngineEvent::type)
        .Field("store", &OnEngineEvent::store)
        .Field("handler", &OnEngineEvent::handler, NonSerialized);
    Class<OnCustomEvent>("StateMachine.Condition.UEvent.OnCustomEvent")
        .Field("_event", &OnCustomEvent::_event)
        .Field("parameterType", &OnCustomEvent::parameterType)
        .Field("intParameter", &OnCustomEvent::intParameter)
        .Field("floatParameter", &OnCustomEvent::floatParameter)
        .Field("stringParameter", &OnCustomEvent::stringParameter)
        .Field("objectParameter", &OnCustomEvent::objectParameter);
}
