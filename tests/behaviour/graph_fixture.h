/*
 * Gives tests the means to build a state machine graph in code and run it. The Add functions
 * create a node, name it and append it to its parent's list, so call order becomes list order. Run
 * then puts the graph on a new scene object, and the Copied functions search the executing copy,
 * because the pointers returned while building refer to the source graph.
 */
#pragma once

#include "behaviour/any_state.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_behaviour.h"
#include "recording_nodes.h"

#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace BehaviourTests {

// Builds small graphs in code and runs them on a scene object.
class GraphTest : public TestSupport::EngineTest {
protected:
    // Works on the current runtime, so a derived fixture that replaces the runtime has to do so
    // before calling this, or the time setting is lost.
    void SetUp() override
    {
        // The journal is reached through a static function, so entries from an earlier test could
        // otherwise still be there.
        TestSupport::Journal().clear();
        // Physics steps only where a test asks for one.
        runtime().time().fixedDeltaTime = 1000.0f;
    }

    static std::vector<std::string>& Journal() { return TestSupport::Journal(); }

    StateMachine::StateMachine* Graph(const std::string& name = "Graph")
    {
        auto* graph = Engine::DataAsset::Create<StateMachine::StateMachine>();
        graph->SetName(name);
        return graph;
    }
    template <class S = StateMachine::State>
    S* AddState(StateMachine::StateMachine* graph, const std::string& name, bool isDefault = false)
    {
        // The name doubles as the id, so two states of one graph need different names to have
        // different ids. Marking a state as default does not unmark another.
        auto* state = Engine::DataAsset::Create<S>();
        state->SetName(name);
        state->id = name;
        state->isDefaultState = isDefault;
        graph->states.emplace_back(state);
        return state;
    }
    StateMachine::AnyState* AddAny(StateMachine::StateMachine* graph)
    {
        return AddState<StateMachine::AnyState>(graph, "Any");
    }
    template <class A = RecordingAction>
    A* AddAction(StateMachine::State* state, const std::string& tag)
    {
        // The type A needs a tag field. CopiedAction searches by that tag, so tags should differ
        // within a graph.
        auto* action = Engine::DataAsset::Create<A>();
        action->SetName(tag);
        action->tag = tag;
        state->actions.emplace_back(action);
        return action;
    }
    StateMachine::StateTransition* AddTransition(StateMachine::State* from, StateMachine::State* to)
    {
        auto* transition = Engine::DataAsset::Create<StateMachine::StateTransition>();
        // A null target is allowed and gives a name such as "Idle->none"; the source state is
        // dereferenced and must exist.
        transition->SetName(from->name() + "->" + (to ? to->name() : std::string("none")));
        transition->fromState = from;
        transition->toState = to;
        from->transitions.emplace_back(transition);
        return transition;
    }
    RecordingCondition* AddCondition(StateMachine::StateTransition* transition, const std::string& tag, bool result)
    {
        auto* condition = Engine::DataAsset::Create<RecordingCondition>();
        condition->SetName(tag);
        condition->tag = tag;
        condition->result = result;
        transition->conditions.emplace_back(condition);
        return condition;
    }
    template <class P>
    P* AddParameter(StateMachine::StateMachine* graph, const std::string& name)
    {
        auto* parameter = Engine::DataAsset::Create<P>();
        parameter->SetName(name);
        parameter->parameterName = name;
        graph->parameters.emplace_back(parameter);
        return parameter;
    }

    // A runner woken with the graph on a new scene object.
    StateMachine::StateMachineBehaviour* Run(StateMachine::StateMachine* graph, bool start = true)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Cat");
        // The object stays inactive while the component is added and filled in, so that the runner
        // wakes with its graph and start flag already set.
        object->SetActive(false);
        auto* runner = object->AddComponent<StateMachine::StateMachineBehaviour>();
        runner->stateMachine = graph;
        runner->start = start;
        object->SetActive(true);
        return runner;
    }

    // The executing copy's object of the given name (a state, or an action of any state).
    static StateMachine::State* CopiedState(StateMachine::StateMachineBehaviour* runner, const std::string& name)
    {
        // Needs a runner that already has its executing copy. The first state of that name wins,
        // and null is returned when there is none.
        for (const auto& state : runner->executingStateMachine->states)
            if (state && state->name() == name)
                return state.Get();
        return nullptr;
    }
    static RecordingAction* CopiedAction(StateMachine::StateMachineBehaviour* runner, const std::string& tag)
    {
        // Searches state by state in list order; the cast passes over actions that are not
        // RecordingActions, and the first matching tag wins.
        for (const auto& state : runner->executingStateMachine->states)
            for (const auto& action : state->actions)
                if (auto* recording = dynamic_cast<RecordingAction*>(action.Get()); recording && recording->tag == tag)
                    return recording;
        return nullptr;
    }
};

} // namespace BehaviourTests
