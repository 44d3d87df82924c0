#pragma once

#include "../graph_fixture.h"

#include "behaviour/state_condition.h"
#include "engine/core/asset.h"

namespace BehaviourTests {

// Conditions and constant inputs made in code, tested on their own or on a runner.
class ConditionTest : public GraphTest {
protected:
    template <class P, class V>
    static Engine::Handle<P> Constant(const V& value)
    {
        auto* parameter = Engine::DataAsset::Create<P>();
        parameter->value = value;
        return parameter;
    }
    template <class C>
    static C* Make()
    {
        return Engine::DataAsset::Create<C>();
    }
    // The executing copy's first condition of the state's first transition.
    template <class C>
    static C* CopiedCondition(StateMachine::StateMachineBehaviour* runner, const std::string& state)
    {
        return dynamic_cast<C*>(CopiedState(runner, state)->transitions.front()->conditions.front().Get());
    }
    template <class C>
    static C* Attach(StateMachine::StateTransition* transition, C* condition)
    {
        transition->conditions.emplace_back(condition);
        return condition;
    }
};

} // namespace BehaviourTests
