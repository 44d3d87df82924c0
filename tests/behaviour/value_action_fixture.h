#pragma once

#include "graph_fixture.h"

#include "behaviour/state_machine.h"

#include <string>

namespace BehaviourTests {

// Value actions in a graph of an AnyState and one default state, "Idle", with parameters
// of the machine that the actions reach by reference; or alone, with constant parameters.
class ValueActionTest : public GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        graph = Graph("Values");
        AddAny(graph);
        idle = AddState(graph, "Idle", true);
    }

    // An action appended to Idle (or the given state).
    template <class A>
    A* Append(StateMachine::State* state = nullptr)
    {
        auto* action = Engine::DataAsset::Create<A>();
        (state ? state : idle)->actions.emplace_back(action);
        return action;
    }
    // A constant parameter holding the value.
    template <class P, class V>
    static P* Constant(const V& value)
    {
        auto* parameter = Engine::DataAsset::Create<P>();
        parameter->value = value;
        return parameter;
    }
    template <class P>
    static P* Constant()
    {
        return Engine::DataAsset::Create<P>();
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
    // A machine parameter with its starting value.
    template <class P, class V>
    P* Param(const std::string& name, const V& value)
    {
        P* parameter = AddParameter<P>(graph, name);
        parameter->value = value;
        return parameter;
    }

    void Start() { runner = Run(graph); }
    // The running copy's parameter of that name.
    template <class P>
    P* Running(const std::string& name) const
    {
        return dynamic_cast<P*>(runner->executingStateMachine->GetPrameter(name));
    }
    // The running copy's first action of the class, in state order.
    template <class A>
    A* RunningAction() const
    {
        for (const auto& state : runner->executingStateMachine->states)
            for (const auto& action : state->actions)
                if (auto* typed = dynamic_cast<A*>(action.Get()))
                    return typed;
        return nullptr;
    }

    StateMachine::StateMachine* graph = nullptr;
    StateMachine::State* idle = nullptr;
    StateMachine::StateMachineBehaviour* runner = nullptr;
};

} // namespace BehaviourTests
