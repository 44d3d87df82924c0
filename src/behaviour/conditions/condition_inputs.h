#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_condition.h"
#include "engine/core/scene_object.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace StateMachine::Condition {

// The value of a parameter input, read at the moment it is needed. A graph copy fills every
// input; one left empty (a condition made in code) reads the kind's default.
template <class P>
auto InputValue(const Engine::Handle<P>& input)
{
    using Value = std::decay_t<decltype(input->Value())>;
    return input ? input->Value() : Value{};
}

// Whether a test result answers the condition's `equals` input.
inline bool AnswersEquals(bool result, const Engine::Handle<BoolParameter>& equals)
{
    return result == InputValue(equals);
}

// The condition's full registered class name, as its log lines give it.
std::string ConditionTypeName(const StateCondition& condition);

// The entry check of a condition on a scene object: when the input holds nothing, the
// condition switches itself off for the life of the copy with a warning. True when present.
bool CheckSceneObjectInput(StateCondition& condition, const Engine::Handle<ObjectParameter>& input);

// The scene object an input holds; null when it holds nothing or its object is gone. Any
// other kind of engine object is a StateMachineError naming the condition and the input.
Engine::SceneObject* SceneObjectInput(const StateCondition& condition, const Engine::Handle<ObjectParameter>& input);

// Switches the condition off with "Missing Component! <type> requires the <component>
// component on the SceneObject. Condition disabled!".
void DisableForMissingComponent(StateCondition& condition, std::string_view component);

// The entry check of a condition on a component of the object its input holds: the object
// input, then the component. Either missing switches the condition off with its warning;
// null then.
template <class T>
T* EntryComponent(StateCondition& condition, const Engine::Handle<ObjectParameter>& input, std::string_view component)
{
    if (!CheckSceneObjectInput(condition, input))
        return nullptr;
    const Engine::SceneObject* object = SceneObjectInput(condition, input);
    if (T* found = object ? object->GetComponent<T>() : nullptr)
        return found;
    DisableForMissingComponent(condition, component);
    return nullptr;
}

} // namespace StateMachine::Condition
