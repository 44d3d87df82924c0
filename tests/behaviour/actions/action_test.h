#pragma once

#include "behaviour/graph_fixture.h"

#include "behaviour/state_machine_behaviour.h"

#include <string>

namespace BehaviourTests {

// Actions built in code: called directly with constant parameters, or run in a small
// graph whose machine parameters they reach by reference.
class ActionTest : public GraphTest {
protected:
    template <class A>
    static A* Make()
    {
        return Engine::DataAsset::Create<A>();
    }
    template <class P, class V>
    static P* Constant(const V& value)
    {
        auto* parameter = Engine::DataAsset::Create<P>();
        parameter->value = value;
        return parameter;
    }
    // A parameter that reads and writes the machine parameter of that name.
    template <class P>
    static P* Ref(const std::string& name)
    {
        auto* parameter = Engine::DataAsset::Create<P>();
        parameter->isConstant = false;
        parameter->reference = name;
        return parameter;
    }
    template <class P, class V>
    P* MachineParameter(StateMachine::StateMachine* graph, const std::string& name, const V& value)
    {
        P* parameter = AddParameter<P>(graph, name);
        parameter->value = value;
        return parameter;
    }
    template <class A>
    static A* AddNode(StateMachine::State* state, const std::string& name)
    {
        A* action = Make<A>();
        action->SetName(name);
        state->actions.emplace_back(action);
        return action;
    }
    // The executing copy's action of that name.
    template <class A>
    static A* Copied(StateMachine::StateMachineBehaviour* runner, const std::string& name)
    {
        for (const auto& state : runner->executingStateMachine->states)
            for (const auto& action : state->actions)
                if (action && action->name() == name)
                    return dynamic_cast<A*>(action.Get());
        return nullptr;
    }
    // The executing copy's machine parameter of that name.
    template <class P>
    static P* Running(StateMachine::StateMachineBehaviour* runner, const std::string& name)
    {
        return dynamic_cast<P*>(runner->executingStateMachine->GetPrameter(name));
    }
};

} // namespace BehaviourTests
