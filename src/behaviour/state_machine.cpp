/*
 * Builds, binds, edits and tears down the executing copy of a behaviour graph. Copy clones the
 * source into a target, and Initialize then hands that target to its runner and binds the states
 * to it. Parameters are found by name and written according to their exact class. The
 * ownsContents_ flag, set by Copy, decides whether destroying a machine also destroys its states
 * and parameters, so an authored asset leaves its contents alone.
 */
#include "behaviour/state_machine.h"

#include "behaviour/any_state.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/boxed_value.h"
#include "behaviour/color_parameter.h"
#include "behaviour/default_reference.h"
#include "behaviour/engine_tools.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/parameter_fields.h"
#include "behaviour/parameter_lookup.h"
#include "behaviour/state_machine_behaviour.h"
#include "behaviour/state_machine_error.h"
#include "behaviour/string_parameter.h"
#include "behaviour/system_object_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/handle_types.h"

#include <algorithm>

namespace StateMachine {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Removes every occurrence, searching on from the place of the last cut. "Idle(Clone)(Clone)" is
// cut at 4 to "Idle(Clone)", found at 4 again and cut to "Idle". Clean names matter because the
// runner can look up states by name.
std::string WithoutCloneSuffix(std::string name)
{
    for (std::size_t at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix, at))
        name.erase(at, kCloneSuffix.size());
    return name;
}

template <class T>
void DropMissing(std::vector<Engine::Handle<T>>& list)
{
    std::erase_if(list, [](const Engine::Handle<T>& entry) { return !entry; });
}

template <class T>
T* CloneNode(const T& source)
{
    T* clone = Engine::DataAsset::Clone(&source);
    if (clone)
        clone->SetName(WithoutCloneSuffix(clone->name()));
    return clone;
}

// Every parameter field of a cloned action or condition gets a clone of its own.
void GiveFreshParameters(const rttr::instance& node, StateMachine& to)
{
    static const std::string owner = DefaultReferenceName(DefaultReference::Owner);
    static const std::string none = DefaultReferenceName(DefaultReference::None);
    for (const rttr::property& field : ParameterFieldsOf(node.get_derived_type())) {
        NamedParameter* clone = nullptr;
        // A filled field gets a clone of its parameter. An empty one gets a new object of the
        // class its handle type points to, and is left as it is when the handle type is not
        // registered or the class is not a NamedParameter.
        if (NamedParameter* source = GetParameterField(field, node)) {
            clone = Engine::DataAsset::Clone(source);
        } else if (const Engine::HandleTypeInfo* info = Engine::HandleTypes::Find(field.get_type())) {
            clone = dynamic_cast<NamedParameter*>(Engine::DataAsset::Create(info->targetType));
            if (clone)
                clone->SetName("(Clone)");
        }
        if (!clone)
            continue;
        clone->stateMachine = &to;
        // This reads the target machine's owner, so the caller of Copy must have set it
        // beforehand; Initialize would come too late for these values.
        if (clone->reference == owner)
            if (auto* object = dynamic_cast<ObjectParameter*>(clone))
                object->SetValue(to.owner.Get());
        if (clone->reference == none)
            clone->isNone = true;
        SetParameterField(field, node, clone);
    }
}

// When ids are repeated the first state in the list wins. A null source or an id that is not found
// gives null, which leaves the transition end unlinked.
State* FirstWithId(const std::vector<Engine::Handle<State>>& states, const State* source)
{
    if (!source)
        return nullptr;
    for (const auto& state : states)
        if (state && state->id == source->id)
            return state.Get();
    return nullptr;
}

// Compares the dynamic type for equality, so an object of a class derived from T does not match.
// SetParameter relies on this before its static casts.
template <class T>
bool IsExactly(const Engine::Object& object)
{
    return rttr::type::get(object) == rttr::type::get<T>();
}

} // namespace

// Works in two passes: the first clones all the objects, the second links the transitions. A null
// or destroyed argument makes the call do nothing.
void StateMachine::Copy(StateMachine* from, StateMachine* to)
{
    if (!Engine::IsAlive(from) || !Engine::IsAlive(to))
        return;
    // The target is emptied first, so copying into a machine that was filled before does not pile
    // up old and new contents.
    to->DeleteStates();
    to->DeleteParameters();
    // Set before the first clone is made, so that OnDestroy will clean up whatever the target has
    // received by then.
    to->ownsContents_ = true;

    DropMissing(from->parameters);
    for (const auto& parameter : from->parameters) {
        if (NamedParameter* clone = Engine::DataAsset::Clone(parameter.Get())) {
            clone->stateMachine = to;
            to->parameters.emplace_back(clone);
        }
    }

    // The loop dereferences each entry unchecked and relies on the empty ones being gone. The same
    // holds for the action, transition and condition lists below.
    DropMissing(from->states);
    for (const auto& sourceHandle : from->states) {
        State* source = sourceHandle.Get();
        State* state = CloneNode(*source);
        if (!state)
            continue;
        // Both lists start empty so that they end up holding just the clones made below, and none
        // of the entries that came with the cloned state.
        state->actions.clear();
        state->transitions.clear();
        to->states.emplace_back(state);

        DropMissing(source->actions);
        for (const auto& action : source->actions) {
            if (Action::StateAction* clone = CloneNode(*action)) {
                state->actions.emplace_back(clone);
                GiveFreshParameters(*clone, *to);
            }
        }
        DropMissing(source->transitions);
        for (const auto& transitionHandle : source->transitions) {
            StateTransition* sourceTransition = transitionHandle.Get();
            StateTransition* transition = CloneNode(*sourceTransition);
            if (!transition)
                continue;
            // Emptied for the same reason as the state's lists: the clones are appended one by one
            // below.
            transition->conditions.clear();
            state->transitions.emplace_back(transition);
            DropMissing(sourceTransition->conditions);
            for (const auto& condition : sourceTransition->conditions) {
                if (Condition::StateCondition* clone = CloneNode(*condition)) {
                    transition->conditions.emplace_back(clone);
                    GiveFreshParameters(*clone, *to);
                }
            }
        }
    }

    // Positions agree between source and copy: the source's lists hold no missing entry now.
    const std::size_t stateCount = std::min(from->states.size(), to->states.size());
    // Linking needs its own pass because a transition may lead forward. When state 0 is cloned, a
    // target at position 2 has no copy yet, so its id could not be found.
    for (std::size_t i = 0; i < stateCount; ++i) {
        State* source = from->states[i].Get();
        State* copy = to->states[i].Get();
        const std::size_t count = std::min(source->transitions.size(), copy->transitions.size());
        for (std::size_t t = 0; t < count; ++t) {
            StateTransition* sourceTransition = source->transitions[t].Get();
            StateTransition* transition = copy->transitions[t].Get();
            transition->fromState = FirstWithId(to->states, sourceTransition->fromState.Get());
            transition->toState = FirstWithId(to->states, sourceTransition->toState.Get());
        }
    }
}

// A null runner clears both links, while the states are still bound to this machine.
void StateMachine::Initialize(StateMachineBehaviour* runner)
{
    owner = runner ? runner->sceneObject() : nullptr;
    behaviour = runner;
    for (const auto& state : states)
        if (state)
            state->Initialize(this);
}

void StateMachine::DeleteStates()
{
    for (const auto& state : states)
        if (state)
            state->DeleteState();
    states.clear();
}

void StateMachine::DeleteParameters()
{
    for (const auto& parameter : parameters)
        if (parameter)
            DestroyImmediate(parameter.Get());
    parameters.clear();
}

NamedParameter* StateMachine::GetPrameter(const std::string& name) const
{
    return FindParameterByName(parameters, name);
}

// RequireBoxed is evaluated before SetValue is called, so a value of the wrong type raises its
// error with the parameter unchanged. An int given for a FloatParameter is refused rather than
// converted. SystemObjectParameter takes the variant as it is, with no type check.
void StateMachine::SetParameter(const std::string& name, const rttr::variant& value)
{
    NamedParameter* parameter = GetPrameter(name);
    if (!parameter)
        return;
    if (IsExactly<FloatParameter>(*parameter))
        static_cast<FloatParameter*>(parameter)->SetValue(RequireBoxed<float>(value, "SetParameter", name));
    else if (IsExactly<IntParameter>(*parameter))
        static_cast<IntParameter*>(parameter)->SetValue(RequireBoxed<std::int32_t>(value, "SetParameter", name));
    else if (IsExactly<BoolParameter>(*parameter))
        static_cast<BoolParameter*>(parameter)->SetValue(RequireBoxed<bool>(value, "SetParameter", name));
    else if (IsExactly<ColorParameter>(*parameter))
        static_cast<ColorParameter*>(parameter)->SetValue(RequireBoxed<Engine::Color>(value, "SetParameter", name));
    else if (IsExactly<ObjectParameter>(*parameter))
        static_cast<ObjectParameter*>(parameter)->SetValue(RequireBoxedObject(value, "SetParameter", name));
    else if (IsExactly<StringParameter>(*parameter))
        static_cast<StringParameter*>(parameter)->SetValue(RequireBoxed<std::string>(value, "SetParameter", name));
    else if (IsExactly<Vector2Parameter>(*parameter))
        static_cast<Vector2Parameter*>(parameter)->SetValue(RequireBoxed<Engine::Vector2>(value, "SetParameter", name));
    else if (IsExactly<Vector3Parameter>(*parameter))
        static_cast<Vector3Parameter*>(parameter)->SetValue(RequireBoxed<Engine::Vector3>(value, "SetParameter", name));
    else if (IsExactly<ListParameter>(*parameter))
        static_cast<ListParameter*>(parameter)->SetValue(
            RequireBoxed<std::shared_ptr<ParameterList>>(value, "SetParameter", name));
    else if (IsExactly<SystemObjectParameter>(*parameter))
        static_cast<SystemObjectParameter*>(parameter)->SetValue(value);
}

// An existing parameter keeps its class whatever the value's type, since creation happens only
// when the name is not found.
void StateMachine::SetParameter(const std::string& name, const rttr::variant& value, bool createIfNull)
{
    if (!createIfNull || GetPrameter(name)) {
        SetParameter(name, value);
        return;
    }
    auto* parameter = dynamic_cast<NamedParameter*>(
        Engine::DataAsset::Create(EngineTools::GetParameterType(value.get_type())));
    // A type that yields no NamedParameter adds nothing to the list, and the value is dropped.
    if (!parameter)
        return;
    parameter->parameterName = name;
    parameter->stateMachine = this;
    parameters.emplace_back(parameter);
    // The new parameter is already in the list under its name, so this call finds it and writes
    // the value through the same typed path.
    SetParameter(name, value);
}

// The element type is ignored: the same kind of empty list is returned for every type.
std::shared_ptr<ParameterList> StateMachine::MakeList(const rttr::type& /*elementType*/)
{
    return std::make_shared<ParameterList>();
}

void StateMachine::OnAfterDeserialize()
{
    for (const auto& state : states) {
        if (!state)
            continue;
        if (state->name().empty())
            state->SetName(state->id);
        // An authored fromState is kept; the holding state fills only an empty one.
        for (const auto& transition : state->transitions)
            if (transition && !transition->fromState)
                transition->fromState = state.Get();
    }
}

void StateMachine::OnEnable()
{
    if (!root)
        root = this;
}

void StateMachine::OnDestroy()
{
    // A machine that was not filled by Copy shares its states and parameters with whoever else
    // refers to the asset, so they must outlive it.
    if (!ownsContents_)
        return;
    DeleteStates();
    DeleteParameters();
}

} // namespace StateMachine
