#pragma once

#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/message_parameter_type.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_machine_behaviour.h"
#include "behaviour/string_parameter.h"
#include "engine/core/scene_object.h"

#include <vector>

// Actions that hand over to runners: switch the state or the whole graph of a runner on a
// scene object (the graph's own or another one), pause, resume, and send custom events.
// Each acts once on entry, at once and under the runner's own rules, and stays unfinished.
namespace StateMachine::Action {

// The common shape: the scene object whose runners are addressed. An object parameter that
// holds a component stands for that component's scene object. A missing object switches
// the action off at entry with the warning of a missing object.
class GraphControlAction : public OnceUnfinishedAction {
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<StateMachineBehaviour> behaviour; // the runner chosen at the last entry

    void OnEnter() override;

protected:
    Engine::SceneObject* Target() const;
    std::vector<StateMachineBehaviour*> Runners() const;
};

// Chooses one runner by `group` when the object has several: the first of that group, or
// the first of all when none matches; the only one whatever its group. An object without
// a runner keeps the one of an earlier entry.
class GroupedGraphControlAction : public GraphControlAction {
public:
    Engine::Handle<IntParameter> group;

protected:
    StateMachineBehaviour* ChooseRunner();
};

// The chosen runner leaves its current state for the state of that name.
class SetState final : public GroupedGraphControlAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<StringParameter> _name;

protected:
    void DoWork() override;
};

class SetDefaultState final : public GroupedGraphControlAction {
    RTTR_ENABLE(OnceUnfinishedAction)
protected:
    void DoWork() override;
};

// Wakes the chosen runner when it never initialized, and unpauses it.
class EnableStateMachine final : public GroupedGraphControlAction {
    RTTR_ENABLE(OnceUnfinishedAction)
protected:
    void DoWork() override;
};

// Pauses the chosen runner (`pause` true) or switches it off; it keeps its state either way.
class DisableStateMachine final : public GroupedGraphControlAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<BoolParameter> pause;

protected:
    void DoWork() override;
};

// Gives the object's first runner the graph asset `_stateMachine`: a new executing copy,
// started from its default state. An object without a runner, or a value that is no graph,
// is an error that ends the step.
class SetStateMachine final : public GraphControlAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<ObjectParameter> _stateMachine;

protected:
    void DoWork() override;
};

// Raises the custom event `_event` on every runner of the object, in component order, with
// the argument that `parameterType` selects (boxed as its type; none for None).
class SendEvent final : public GraphControlAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<StringParameter> _event;
    MessageParameterType parameterType = MessageParameterType::None;
    Engine::Handle<FloatParameter> floatParameter;
    Engine::Handle<IntParameter> intParameter;
    Engine::Handle<StringParameter> stringParameter;
    Engine::Handle<ObjectParameter> objectParameter;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
