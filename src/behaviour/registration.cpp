/*
 * Describes parameters, graph nodes, the machine and the component that runs it to the reflection
 * layer, under the names by which other code finds them. Registration sets what each member counts
 * as: a Field is stored data, a Property goes through accessors, and NonSerialized marks state
 * that exists only while running, such as currentState or finished. Code that works by reflection,
 * for example ParameterFieldsOf and the name lists of ReflectionUtility, sees just the members
 * listed here. A new member therefore needs its own line, and changing a string changes the name
 * under which the member is looked up.
 */
#include "behaviour/add_to_parameter_collection.h"
#include "behaviour/any_state.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/cat_action_type_parameter.h"
#include "behaviour/color_parameter.h"
#include "behaviour/default_reference.h"
#include "behaviour/float_parameter.h"
#include "behaviour/global_parameter_collection.h"
#include "behaviour/int_parameter.h"
#include "behaviour/list_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_behaviour.h"
#include "behaviour/string_parameter.h"
#include "behaviour/system_object_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/reflection/registration.h"

// The block runs during static initialization, before main. Stored data and accessors differ in
// case: "reference" is the field, "Reference" the getter and setter pair, and both are visible to
// reflection. The "Value" of the object, list and system object parameters is added by a second,
// plain RTTR registration of the same class. It carries no Meta::Kind, so a test on that metadata,
// such as the one in IsParameterField, turns it away. A parameter's stateMachine is NonSerialized
// because BindParameterFields sets it, whereas the behaviour's stateMachine is stored and only its
// executingStateMachine is run-time state.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine;

    Enum<DefaultReference>("StateMachine.DefaultReference", {{"None", DefaultReference::None},
                                                             {"Owner", DefaultReference::Owner},
                                                             {"Required", DefaultReference::Required}});

    Class<NamedParameter>("StateMachine.NamedParameter")
        .Field("isConstant", &NamedParameter::isConstant)
        .Field("reference", &NamedParameter::reference)
        .Field("group", &NamedParameter::group)
        .Field("parameterName", &NamedParameter::parameterName)
        .Field("stateMachine", &NamedParameter::stateMachine, NonSerialized)
        .Field("isNone", &NamedParameter::isNone, NonSerialized)
        .Property("IsConstant", &NamedParameter::IsConstant, &NamedParameter::SetIsConstant)
        .Property("Reference", &NamedParameter::Reference, &NamedParameter::SetReference)
        .Property("Group", &NamedParameter::Group, &NamedParameter::SetGroup)
        .Property("Name", &NamedParameter::Name, &NamedParameter::SetParameterName);

    // "Value" is read-only to reflection: a member-wise clone must copy the stored value,
    // never write through a reference.
    Class<BoolParameter>("StateMachine.BoolParameter")
        .Field("value", &BoolParameter::value)
        .ReadOnlyProperty("Value", &BoolParameter::Value);
    Class<IntParameter>("StateMachine.IntParameter")
        .Field("value", &IntParameter::value)
        .ReadOnlyProperty("Value", &IntParameter::Value);
    Class<FloatParameter>("StateMachine.FloatParameter")
        .Field("value", &FloatParameter::value)
        .ReadOnlyProperty("Value", &FloatParameter::Value);
    Class<StringParameter>("StateMachine.StringParameter")
        .Field("value", &StringParameter::value)
        .ReadOnlyProperty("Value", &StringParameter::Value);
    Class<ColorParameter>("StateMachine.ColorParameter")
        .Field("value", &ColorParameter::value)
        .ReadOnlyProperty("Value", &ColorParameter::Value);
    Class<Vector2Parameter>("StateMachine.Vector2Parameter")
        .Field("value", &Vector2Parameter::value)
        .ReadOnlyProperty("Value", &Vector2Parameter::Value);
    Class<Vector3Parameter>("StateMachine.Vector3Parameter")
        .Field("value", &Vector3Parameter::value)
        .ReadOnlyProperty("Value", &Vector3Parameter::Value);
    Class<ObjectParameter>("StateMachine.ObjectParameter")
        .Field("value", &ObjectParameter::value)
        .Field("fromSceneInstance", &ObjectParameter::fromSceneInstance)
        .Property("FromSceneInstance", &ObjectParameter::FromSceneInstance, &ObjectParameter::SetFromSceneInstance);
    Class<ListParameter>("StateMachine.ListParameter")
        .Field("value", &ListParameter::value, NonSerialized, NonPublic);
    Class<SystemObjectParameter>("StateMachine.SystemObjectParameter")
        .Field("value", &SystemObjectParameter::value, NonSerialized);
    // Values that are no authored data: known to reflection only, outside content reading.
    rttr::registration::class_<ObjectParameter>("StateMachine.ObjectParameter")
        .property_readonly("Value", &ObjectParameter::Value);
    rttr::registration::class_<ListParameter>("StateMachine.ListParameter")
        .property_readonly("Value", &ListParameter::Value);
    rttr::registration::class_<SystemObjectParameter>("StateMachine.SystemObjectParameter")
        .property_readonly("Value", &SystemObjectParameter::Value);
    Class<CatActionTypeParameter>("StateMachine.CatActionTypeParameter")
        .Field("value", &CatActionTypeParameter::value)
        .ReadOnlyProperty("Value", &CatActionTypeParameter::Value);

    Class<GlobalParameterCollection>("StateMachine.GlobalParameterCollection")
        .Field("parameters", &GlobalParameterCollection::parameters);
    Class<AddToParameterCollection>("StateMachine.AddToParameterCollection")
        .Field("paramterName", &AddToParameterCollection::paramterName);

    Class<Node>("StateMachine.Node").Field("enabled", &Node::enabled).Field("foldout", &Node::foldout);
    Class<Action::StateAction>("StateMachine.Action.StateAction")
        .Field("stateMachine", &Action::StateAction::stateMachine, NonSerialized)
        .Field("finished", &Action::StateAction::finished, NonSerialized);
    Class<Condition::StateCondition>("StateMachine.Condition.StateCondition")
        .Field("stateMachine", &Condition::StateCondition::stateMachine, NonSerialized);
    Class<StateTransition>("StateMachine.StateTransition")
        .Field("fromState", &StateTransition::fromState)
        .Field("toState", &StateTransition::toState)
        .Field("mute", &StateTransition::mute)
        .Field("conditions", &StateTransition::conditions);
    Class<State>("StateMachine.State")
        .Field("position", &State::position)
        .Field("id", &State::id)
        .Field("color", &State::color)
        .Field("isDefaultState", &State::isDefaultState)
        .Field("transitions", &State::transitions)
        .Field("actions", &State::actions)
        .Field("description", &State::description);
    Class<AnyState>("StateMachine.AnyState");
    Class<StateMachine::StateMachine>("StateMachine.StateMachine")
        .Field("parameters", &StateMachine::StateMachine::parameters)
        .Field("states", &StateMachine::StateMachine::states)
        .Field("owner", &StateMachine::StateMachine::owner, NonSerialized)
        .Field("behaviour", &StateMachine::StateMachine::behaviour, NonSerialized)
        .Field("description", &StateMachine::StateMachine::description)
        .Field("root", &StateMachine::StateMachine::root)
        .Field("layers", &StateMachine::StateMachine::layers)
        .Field("layer", &StateMachine::StateMachine::layer)
        .Field("enabled", &StateMachine::StateMachine::enabled);

    Class<StateMachineBehaviour>("StateMachine.StateMachineBehaviour")
        .Field("stateMachine", &StateMachineBehaviour::stateMachine)
        .Field("executingStateMachine", &StateMachineBehaviour::executingStateMachine, NonSerialized)
        .Field("anyState", &StateMachineBehaviour::anyState, NonSerialized)
        .Field("currentState", &StateMachineBehaviour::currentState, NonSerialized)
        .Field("group", &StateMachineBehaviour::group)
        .Field("start", &StateMachineBehaviour::start)
        .Field("debug", &StateMachineBehaviour::debug)
        .Field("isPaused", &StateMachineBehaviour::isPaused, NonSerialized)
        .Field("initialized", &StateMachineBehaviour::initialized, NonSerialized)
        .Field("state", &StateMachineBehaviour::state, NonSerialized)
        .Field("startedEnter", &StateMachineBehaviour::startedEnter, NonSerialized)
        .Method("EnableStateMachine", &StateMachineBehaviour::EnableStateMachine)
        .Method("DisableStateMachine", &StateMachineBehaviour::DisableStateMachine)
        .Method("SetDefaultState", &StateMachineBehaviour::SetDefaultState);
}
