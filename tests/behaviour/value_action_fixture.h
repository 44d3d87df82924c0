#pragma once

#include "behaviour/actions/action_test.h"

#include "behaviour/state_machine.h"

#include <string>

namespace BehaviourTests {

// Value actions in a graph of an AnyState and one default state, "Idle", with parameters
// of the machine that the actions reach by reference; or alone, with constant parameters.
class ValueActionTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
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
    using ActionTest::Constant;
    // A constant parameter holding its kind's default.
    template <class P>
    static P* Constant()
    {
        return Engine::DataAsset::Create<P>();
    }
    // A machine parameter with its starting value.
    template <class P, class V>
    P* Param(const std::string& name, const V& value)
    {
        return MachineParameter<P>(graph, name, value);
    }

    void Start() { runner = Run(graph); }
    // The running copy's parameter of that name.
    template <class P>
    P* Running(const std::string& name) const
    {
        return ActionTest::Running<P>(runner, name);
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
