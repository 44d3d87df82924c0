#pragma once

#include "visualsm/core/parameter_type.h"
#include "visualsm/core/serialized_parameter.h"
#include "visualsm/core/serialized_state.h"
#include "visualsm/core/serialized_state_machine.h"
#include "visualsm/core/state_machine_controller.h"
#include "visualsm/core/state_machine_transition.h"

#include <string>

namespace VisualSmTests {

// A controller class for tests; the game's own controllers name their asset id.
class TestController : public Qor::StateMachine::StateMachineController {
    RTTR_ENABLE(Qor::StateMachine::StateMachineController)
public:
    std::string Id() const override { return "test"; }
};

// Makes controllers in code: parameters, machines and sub-machines, states, the four kinds
// of transition, conditions and actions. Objects are named through the definition setters
// under the editor flag, so that hashes follow the names.
class ControllerBuilder {
public:
    explicit ControllerBuilder(const std::string& name = "Controller");

    TestController* Controller() const { return controller_; }
    Qor::StateMachine::SerializedStateMachine* Root() const { return root_; }

    Qor::StateMachine::Parameters::SerializedParameter* Parameter(const std::string& name,
                                                                 Qor::StateMachine::Parameters::ParameterType type);
    Qor::StateMachine::SerializedStateMachine* Machine(Qor::StateMachine::SerializedStateMachine* parent,
                                                      const std::string& name);
    // The first state of a machine becomes its default state.
    Qor::StateMachine::SerializedState* State(Qor::StateMachine::SerializedStateMachine* machine,
                                              const std::string& name);
    // From a state to a state, to a machine (`toGraph`), or an exit (both none).
    Qor::StateMachine::SerializedTransition* Transition(Qor::StateMachine::SerializedState* from,
                                                        Qor::StateMachine::SerializedState* to,
                                                        Qor::Graphs::SerializedGraph* toGraph = nullptr);
    Qor::StateMachine::SerializedTransition* Entry(Qor::StateMachine::SerializedStateMachine* machine,
                                                   Qor::StateMachine::SerializedState* to,
                                                   Qor::Graphs::SerializedGraph* toGraph = nullptr);
    Qor::StateMachine::SerializedTransition* AnyState(Qor::StateMachine::SerializedStateMachine* machine,
                                                      Qor::StateMachine::SerializedState* to,
                                                      Qor::Graphs::SerializedGraph* toGraph = nullptr);
    // Held by `holder`, leaving its child `leaving`.
    Qor::StateMachine::SerializedTransition* GraphTransition(Qor::StateMachine::SerializedStateMachine* holder,
                                                             Qor::Graphs::SerializedGraph* leaving,
                                                             Qor::StateMachine::SerializedState* to,
                                                             Qor::Graphs::SerializedGraph* toGraph = nullptr);

    template <class C>
    C* Condition(Qor::StateMachine::SerializedTransition* transition, const std::string& name)
    {
        auto* condition = Engine::DataAsset::Create<C>();
        condition->SetName(name);
        condition->parent = transition;
        transition->conditions.emplace_back(condition);
        return condition;
    }
    template <class A>
    A* Action(Qor::StateMachine::SerializedState* state, const std::string& name)
    {
        auto* action = Engine::DataAsset::Create<A>();
        action->SetName(name);
        action->parent = state;
        state->actions.emplace_back(action);
        return action;
    }

private:
    Qor::StateMachine::SerializedTransition* MakeTransition(const std::string& name);

    TestController* controller_ = nullptr;
    Qor::StateMachine::SerializedStateMachine* root_ = nullptr;
    int transitions_ = 0;
};

// The object of a copied controller that stands for `original` (copies keep the guid).
Qor::Graphs::AbstractGraphObject* FindCopy(const Qor::StateMachine::StateMachineController& copy,
                                           const Qor::Graphs::AbstractGraphObject* original);
template <class T>
T* CopyOf(const Qor::StateMachine::StateMachineController& copy, const T* original)
{
    return dynamic_cast<T*>(FindCopy(copy, original));
}

} // namespace VisualSmTests
