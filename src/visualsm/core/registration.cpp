/*
 * Describes the state machine's enums and classes to the reflection layer under fixed string
 * names, with the fields that generic code may reach. It goes from the graph base classes to
 * parameters and their references, then the machine model, the conditions, the scene-object layer
 * and the saved records. The names are written out by hand, so renaming a C++ member leaves its
 * reflected name as it was, and a new member stays unknown to reflection until it gets a Field
 * entry here. Classes listed without fields are still registered, so they can be found by type and
 * name.
 */
#include "visualsm/core/exit_time.h"
#include "visualsm/core/graph_controller.h"
#include "visualsm/core/parameter_conditions.h"
#include "visualsm/core/parameter_override.h"
#include "visualsm/core/parameter_references.h"
#include "visualsm/core/scene_object_runtime.h"
#include "visualsm/core/scene_object_state_machine.h"
#include "visualsm/core/serialized_action.h"
#include "visualsm/core/state_machine_runtime_behaviour.h"
#include "visualsm/core/serialized_graph.h"
#include "visualsm/core/serialized_parameter.h"
#include "visualsm/core/serialized_state.h"
#include "visualsm/core/serialized_state_machine.h"
#include "visualsm/core/state_machine_controller.h"
#include "visualsm/core/state_machine_record.h"
#include "visualsm/core/state_machine_transition.h"
#include "engine/reflection/registration.h"

// RTTR runs this block during static initialization, before main. The value fields of most
// references give their type explicitly because value is declared in the ValueParameter template:
// &BoolParameter::value is a pointer to a member of that base, not of BoolParameter.
// SceneObjectParameter declares its own value and needs no such help. InstanceParameter and
// TriggerParameter list no fields, as they have no own value and work only through the binding
// registered on AbstractParameter. ExitTime::exitTime is reflected but marked NonSerialized,
// unlike its time and unscaled settings. A new ParameterType or Comparer enumerator must also be
// added to its name list here.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor;
    using namespace Qor::StateMachine::Parameters;
    namespace Sm = Qor::StateMachine;
    namespace Pc = Qor::StateMachine::Conditions::Parameter;

    Enum<ParameterType>("Qor.StateMachine.Parameters.ParameterType",
                        {{"Float", ParameterType::Float}, {"Int", ParameterType::Int}, {"Bool", ParameterType::Bool},
                         {"Trigger", ParameterType::Trigger}, {"String", ParameterType::String},
                         {"Vector2", ParameterType::Vector2}, {"Vector3", ParameterType::Vector3},
                         {"Quaternion", ParameterType::Quaternion}, {"Color", ParameterType::Color},
                         {"Object", ParameterType::Object}, {"SceneObject", ParameterType::SceneObject},
                         {"Instance", ParameterType::Instance}});
    Enum<Sm::Comparer>("Qor.StateMachine.Comparer",
                       {{"NotEqual", Sm::Comparer::NotEqual}, {"Equal", Sm::Comparer::Equal},
                        {"Less", Sm::Comparer::Less}, {"LessOrEqual", Sm::Comparer::LessOrEqual},
                        {"Greater", Sm::Comparer::Greater}, {"GreaterOrEqual", Sm::Comparer::GreaterOrEqual}});

    // The graph layer. The view transform is editor layout, copied by the graph's own copy.
    Class<Graphs::AbstractGraphObject>("Qor.Graphs.AbstractGraphObject")
        .Field("guid", &Graphs::AbstractGraphObject::guid)
        .Field("guidHash", &Graphs::AbstractGraphObject::guidHash);
    Class<Graphs::GraphController>("Qor.Graphs.GraphController")
        .Field("rootGraph", &Graphs::GraphController::rootGraph)
        .Field("tags", &Graphs::GraphController::tags);
    Class<Graphs::SerializedGraph>("Qor.Graphs.SerializedGraph")
        .Field("tag", &Graphs::SerializedGraph::tag)
        .Field("position", &Graphs::SerializedGraph::position)
        .Field("scrollPosition", &Graphs::SerializedGraph::scrollPosition)
        .Field("parentPosition", &Graphs::SerializedGraph::parentPosition)
        .Field("childGraphPositions", &Graphs::SerializedGraph::childGraphPositions)
        .Field("nodes", &Graphs::SerializedGraph::nodes)
        .Field("defaultNode", &Graphs::SerializedGraph::defaultNode)
        .Field("childGraphs", &Graphs::SerializedGraph::childGraphs)
        .Field("transitions", &Graphs::SerializedGraph::transitions)
        .Field("graphTransitions", &Graphs::SerializedGraph::graphTransitions)
        .Field("parent", &Graphs::SerializedGraph::parent)
        .Field("controller", &Graphs::SerializedGraph::controller);
    Class<Graphs::SerializedNode>("Qor.Graphs.SerializedNode")
        .Field("tag", &Graphs::SerializedNode::tag)
        .Field("position", &Graphs::SerializedNode::position)
        .Field("parent", &Graphs::SerializedNode::parent)
        .Field("transitions", &Graphs::SerializedNode::transitions);
    Class<Graphs::SerializedTransition>("Qor.Graphs.SerializedTransition")
        .Field("source", &Graphs::SerializedTransition::source)
        .Field("destination", &Graphs::SerializedTransition::destination)
        .Field("sourceGraph", &Graphs::SerializedTransition::sourceGraph)
        .Field("destinationGraph", &Graphs::SerializedTransition::destinationGraph)
        .Field("fromSlot", &Graphs::SerializedTransition::fromSlot)
        .Field("toSlot", &Graphs::SerializedTransition::toSlot)
        .Field("uniqueNameHash", &Graphs::SerializedTransition::uniqueNameHash)
        .Field("solo", &Graphs::SerializedTransition::solo)
        .Field("mute", &Graphs::SerializedTransition::mute)
        .Field("tag", &Graphs::SerializedTransition::tag);

    // Parameters and their references.
    Class<SerializedParameter>("Qor.StateMachine.Parameters.SerializedParameter")
        .Field("hash", &SerializedParameter::hash)
        .Field("defaultBoolValue", &SerializedParameter::defaultBoolValue)
        .Field("defaultIntValue", &SerializedParameter::defaultIntValue)
        .Field("defaultFloatValue", &SerializedParameter::defaultFloatValue)
        .Field("defaultStringValue", &SerializedParameter::defaultStringValue)
        .Field("defaultVector2Value", &SerializedParameter::defaultVector2Value)
        .Field("defaultVector3Value", &SerializedParameter::defaultVector3Value)
        .Field("defaultQuaternionValue", &SerializedParameter::defaultQuaternionValue)
        .Field("defaultColorValue", &SerializedParameter::defaultColorValue)
        .Field("defaultObjectValue", &SerializedParameter::defaultObjectValue)
        .Field("type", &SerializedParameter::type)
        .Field("controller", &SerializedParameter::controller)
        .Field("hidden", &SerializedParameter::hidden);
    Class<AbstractParameter>("Qor.StateMachine.Parameters.AbstractParameter")
        .Field("parameter", &AbstractParameter::parameter)
        .Field("constant", &AbstractParameter::constant);
    Class<BoolParameter>("Qor.StateMachine.Parameters.BoolParameter").Field<bool>("value", &BoolParameter::value);
    Class<IntParameter>("Qor.StateMachine.Parameters.IntParameter").Field<std::int32_t>("value", &IntParameter::value);
    Class<FloatParameter>("Qor.StateMachine.Parameters.FloatParameter").Field<float>("value", &FloatParameter::value);
    Class<StringParameter>("Qor.StateMachine.Parameters.StringParameter")
        .Field<std::string>("value", &StringParameter::value);
    Class<Vector2Parameter>("Qor.StateMachine.Parameters.Vector2Parameter")
        .Field<Engine::Vector2>("value", &Vector2Parameter::value);
    Class<Vector3Parameter>("Qor.StateMachine.Parameters.Vector3Parameter")
        .Field<Engine::Vector3>("value", &Vector3Parameter::value);
    Class<QuaternionParameter>("Qor.StateMachine.Parameters.QuaternionParameter")
        .Field<Engine::Quaternion>("value", &QuaternionParameter::value);
    Class<ColorParameter>("Qor.StateMachine.Parameters.ColorParameter")
        .Field<Engine::Color>("value", &ColorParameter::value);
    Class<ObjectParameter>("Qor.StateMachine.Parameters.ObjectParameter")
        .Field<Engine::Handle<Engine::Object>>("value", &ObjectParameter::value);
    Class<SceneObjectParameter>("Qor.StateMachine.Parameters.SceneObjectParameter")
        .Field("value", &SceneObjectParameter::value);
    Class<InstanceParameter>("Qor.StateMachine.Parameters.InstanceParameter");
    Class<TriggerParameter>("Qor.StateMachine.Parameters.TriggerParameter");
    Class<ParameterOverride>("Qor.StateMachine.Parameters.ParameterOverride")
        .Field("parameterName", &ParameterOverride::parameterName)
        .Field("enabled", &ParameterOverride::enabled)
        .Field("intValue", &ParameterOverride::intValue)
        .Field("floatValue", &ParameterOverride::floatValue)
        .Field("stringValue", &ParameterOverride::stringValue)
        .Field("objectReferenceValue", &ParameterOverride::objectReferenceValue)
        .Field("boolValue", &ParameterOverride::boolValue)
        .Field("vector3Value", &ParameterOverride::vector3Value)
        .Field("vector2Value", &ParameterOverride::vector2Value)
        .Field("quaternionValue", &ParameterOverride::quaternionValue)
        .Field("colorValue", &ParameterOverride::colorValue);

    // The state machine model.
    Class<Sm::SerializedAction>("Qor.StateMachine.SerializedAction")
        .Field("enabled", &Sm::SerializedAction::enabled)
        .Field("parent", &Sm::SerializedAction::parent);
    Class<Sm::SerializedState>("Qor.StateMachine.SerializedState").Field("actions", &Sm::SerializedState::actions);
    Class<Sm::SerializedStateMachine>("Qor.StateMachine.SerializedStateMachine")
        .Field("anyStatePosition", &Sm::SerializedStateMachine::anyStatePosition)
        .Field("entryPosition", &Sm::SerializedStateMachine::entryPosition)
        .Field("exitPosition", &Sm::SerializedStateMachine::exitPosition)
        .Field("entryTransitions", &Sm::SerializedStateMachine::entryTransitions)
        .Field("anyStateTransitions", &Sm::SerializedStateMachine::anyStateTransitions);
    Class<Sm::SerializedTransition>("Qor.StateMachine.SerializedTransition")
        .Field("conditions", &Sm::SerializedTransition::conditions);
    Class<Sm::StateMachineController>("Qor.StateMachine.StateMachineController")
        .Field("parameterList", &Sm::StateMachineController::parameterList);

    Class<Sm::IStateMachineAction>("Qor.StateMachine.IStateMachineAction");
    Class<Sm::IStateMachineCondition>("Qor.StateMachine.IStateMachineCondition");

    // The core conditions.
    Class<Sm::Conditions::SerializedCondition>("Qor.StateMachine.Conditions.SerializedCondition")
        .Field("enabled", &Sm::Conditions::SerializedCondition::enabled)
        .Field("parent", &Sm::Conditions::SerializedCondition::parent);
    Class<Sm::Conditions::ExitTime>("Qor.StateMachine.Conditions.ExitTime")
        .Field("time", &Sm::Conditions::ExitTime::time)
        .Field("unscaled", &Sm::Conditions::ExitTime::unscaled)
        .Field("exitTime", &Sm::Conditions::ExitTime::exitTime, NonSerialized);
    Class<Pc::AbstractParameterCondition>("Qor.StateMachine.Conditions.Parameter.AbstractParameterCondition");
    Class<Pc::TriggerCondition>("Qor.StateMachine.Conditions.Parameter.TriggerCondition")
        .Field("parameter", &Pc::TriggerCondition::parameter);
    Class<Pc::CompareBool>("Qor.StateMachine.Conditions.Parameter.CompareBool")
        .Field("parameter", &Pc::CompareBool::parameter)
        .Field("equals", &Pc::CompareBool::equals);
    Class<Pc::CompareInt>("Qor.StateMachine.Conditions.Parameter.CompareInt")
        .Field("parameterA", &Pc::CompareInt::parameterA)
        .Field("parameterB", &Pc::CompareInt::parameterB)
        .Field("comparer", &Pc::CompareInt::comparer);
    Class<Pc::CompareFloat>("Qor.StateMachine.Conditions.Parameter.CompareFloat")
        .Field("parameterA", &Pc::CompareFloat::parameterA)
        .Field("parameterB", &Pc::CompareFloat::parameterB)
        .Field("comparer", &Pc::CompareFloat::comparer);
    Class<Pc::CompareString>("Qor.StateMachine.Conditions.Parameter.CompareString")
        .Field("parameterA", &Pc::CompareString::parameterA)
        .Field("parameterB", &Pc::CompareString::parameterB)
        .Field("comparer", &Pc::CompareString::comparer);
    Class<Pc::CompareColor>("Qor.StateMachine.Conditions.Parameter.CompareColor")
        .Field("parameterA", &Pc::CompareColor::parameterA)
        .Field("parameterB", &Pc::CompareColor::parameterB)
        .Field("equals", &Pc::CompareColor::equals);
    Class<Pc::CompareVector2>("Qor.StateMachine.Conditions.Parameter.CompareVector2")
        .Field("parameterA", &Pc::CompareVector2::parameterA)
        .Field("parameterB", &Pc::CompareVector2::parameterB)
        .Field("equals", &Pc::CompareVector2::equals);
    Class<Pc::CompareVector3>("Qor.StateMachine.Conditions.Parameter.CompareVector3")
        .Field("parameterA", &Pc::CompareVector3::parameterA)
        .Field("parameterB", &Pc::CompareVector3::parameterB)
        .Field("equals", &Pc::CompareVector3::equals);
    Class<Pc::CompareQuaternion>("Qor.StateMachine.Conditions.Parameter.CompareQuaternion")
        .Field("parameterA", &Pc::CompareQuaternion::parameterA)
        .Field("parameterB", &Pc::CompareQuaternion::parameterB)
        .Field("equals", &Pc::CompareQuaternion::equals);
    Class<Pc::CompareObject>("Qor.StateMachine.Conditions.Parameter.CompareObject")
        .Field("parameterA", &Pc::CompareObject::parameterA)
        .Field("parameterB", &Pc::CompareObject::parameterB)
        .Field("equals", &Pc::CompareObject::equals);
    Class<Pc::CompareInstance>("Qor.StateMachine.Conditions.Parameter.CompareInstance")
        .Field("parameterA", &Pc::CompareInstance::parameterA)
        .Field("parameterB", &Pc::CompareInstance::parameterB)
        .Field("equals", &Pc::CompareInstance::equals);

    // Scene-object machines and the component that runs them.
    namespace So = Qor::SceneObjectStateMachine;
    Class<So::SceneObjectController>("Qor.SceneObjectStateMachine.SceneObjectController").Field("id", &So::SceneObjectController::id);
    Class<So::StateMachine>("Qor.SceneObjectStateMachine.StateMachine");
    Class<So::State>("Qor.SceneObjectStateMachine.State");
    Class<So::Transition>("Qor.SceneObjectStateMachine.Transition");
    Class<So::AbstractAction>("Qor.SceneObjectStateMachine.AbstractAction");
    Class<So::AbstractCondition>("Qor.SceneObjectStateMachine.AbstractCondition");
    Class<Sm::AbstractStateMachineRuntimeBehaviour>("Qor.StateMachine.AbstractStateMachineRuntimeBehaviour")
        .Field("parameterOverrides", &Sm::AbstractStateMachineRuntimeBehaviour::parameterOverrides);
    Class<So::SceneObjectRuntime>("Qor.SceneObjectStateMachine.SceneObjectRuntime")
        .Field("controller", &So::SceneObjectRuntime::controller)
        .Field("playOnAwake", &So::SceneObjectRuntime::playOnAwake);

    // The saved record: plain values only; the object and the instance stay in memory.
    Class<ParameterRecord>("Qor.StateMachine.Parameters.ParameterRecord")
        .Serializable()
        .Field("name", &ParameterRecord::name)
        .Field("hash", &ParameterRecord::hash)
        .Field("type", &ParameterRecord::type)
        .Field("boolValue", &ParameterRecord::boolValue)
        .Field("intValue", &ParameterRecord::intValue)
        .Field("floatValue", &ParameterRecord::floatValue)
        .Field("stringValue", &ParameterRecord::stringValue)
        .Field("vector2Value", &ParameterRecord::vector2Value)
        .Field("vector3Value", &ParameterRecord::vector3Value)
        .Field("quaternionValue", &ParameterRecord::quaternionValue)
        .Field("colorValue", &ParameterRecord::colorValue);
    Class<Sm::AbstractStateMachineRecord>("Qor.StateMachine.AbstractStateMachineRecord")
        .Serializable()
        .Field("parameters", &Sm::AbstractStateMachineRecord::parameters)
        .Field("currentStateUniqueHash", &Sm::AbstractStateMachineRecord::currentStateUniqueHash);
}
