/*
 * Builds state machine controllers object by object, and finds the counterpart of a built object
 * inside a copy. The constructor makes a controller with a root machine; later calls hang new
 * objects on earlier ones, so a parent machine or source state has to exist first. Each public
 * maker creates an asset, sets its name and links, appends it to the list that holds it and
 * returns a raw pointer for further wiring. FindCopy goes the other way, searching a controller's
 * parameters and then its graph tree for an equal guid.
 */
#include "controller_builder.h"

#include "engine/core/application.h"
#include "engine/reflection/registration.h"

namespace VisualSmTests {

using namespace Qor::StateMachine;

ControllerBuilder::ControllerBuilder(const std::string& name)
{
    // This has to be a named local: a temporary would be destroyed at the semicolon, before the
    // assets below are created and named.
    Engine::ScopedPlayMode editing(false, true);
    controller_ = Engine::DataAsset::Create<TestController>();
    controller_->SetName(name);
    root_ = Engine::DataAsset::Create<SerializedStateMachine>();
    root_->SetName("Root");
    controller_->SetStateMachine(root_);
}

Parameters::SerializedParameter* ControllerBuilder::Parameter(const std::string& name, Parameters::ParameterType type)
{
    // The constructor's scope has ended by the time this runs, so the mode is set again for the
    // name and type setters.
    Engine::ScopedPlayMode editing(false, true);
    auto* parameter = Engine::DataAsset::Create<Parameters::SerializedParameter>();
    parameter->SetParameterName(name);
    parameter->SetType(type);
    parameter->controller = controller_;
    controller_->parameterList.emplace_back(parameter);
    return parameter;
}

SerializedStateMachine* ControllerBuilder::Machine(SerializedStateMachine* parent, const std::string& name)
{
    auto* machine = Engine::DataAsset::Create<SerializedStateMachine>();
    machine->SetName(name);
    machine->parent = parent;
    machine->controller = controller_;
    // The link is kept on both sides: the child knows its parent and controller, and the parent
    // lists the child. FindCopy descends through childGraphs, so a machine left out of that list
    // could not be found.
    parent->childGraphs.emplace_back(machine);
    return machine;
}

SerializedState* ControllerBuilder::State(SerializedStateMachine* machine, const std::string& name)
{
    auto* state = Engine::DataAsset::Create<SerializedState>();
    state->SetName(name);
    state->parent = machine;
    machine->nodes.emplace_back(state);
    // The order of State calls decides where a machine starts. After State(sub, "First") and
    // State(sub, "Chosen"), the default stays First.
    if (!machine->defaultNode)
        machine->defaultNode = state;
    return state;
}

SerializedTransition* ControllerBuilder::MakeTransition(const std::string& name)
{
    auto* transition = Engine::DataAsset::Create<SerializedTransition>();
    // The counter is shared by the four kinds of transition and goes up before use, so parallel
    // transitions get distinct names: two from A to B made first are "A->B#1" and "A->B#2".
    transition->SetName(name + "#" + std::to_string(++transitions_));
    return transition;
}

SerializedTransition* ControllerBuilder::Transition(SerializedState* from, SerializedState* to,
                                                    Qor::Graphs::SerializedGraph* toGraph)
{
    // A target state takes precedence over a target graph in the name, and "exit" is used only
    // when both are null. Both links are stored as given, whichever one supplied the name.
    SerializedTransition* transition =
        MakeTransition(from->name() + "->" + (to ? to->name() : toGraph ? toGraph->name() : std::string("exit")));
    transition->source = from;
    transition->destination = to;
    transition->destinationGraph = toGraph;
    from->transitions.emplace_back(transition);
    return transition;
}

SerializedTransition* ControllerBuilder::Entry(SerializedStateMachine* machine, SerializedState* to,
                                               Qor::Graphs::SerializedGraph* toGraph)
{
    SerializedTransition* transition = MakeTransition(machine->name() + ".entry");
    // An entry transition has no source state, so the machine itself is recorded as the source.
    transition->sourceGraph = machine;
    transition->destination = to;
    transition->destinationGraph = toGraph;
    machine->entryTransitions.emplace_back(transition);
    return transition;
}

SerializedTransition* ControllerBuilder::AnyState(SerializedStateMachine* machine, SerializedState* to,
                                                  Qor::Graphs::SerializedGraph* toGraph)
{
    SerializedTransition* transition = MakeTransition(machine->name() + ".any");
    transition->sourceGraph = machine;
    transition->destination = to;
    transition->destinationGraph = toGraph;
    machine->anyStateTransitions.emplace_back(transition);
    return transition;
}

SerializedTransition* ControllerBuilder::GraphTransition(SerializedStateMachine* holder, Qor::Graphs::SerializedGraph* leaving,
                                                         SerializedState* to, Qor::Graphs::SerializedGraph* toGraph)
{
    SerializedTransition* transition = MakeTransition(leaving->name() + ".leave");
    // The source is the child being left, while the transition is stored in the holder's list.
    // Swapping the two would record a transition that leaves the holder.
    transition->sourceGraph = leaving;
    transition->destination = to;
    transition->destinationGraph = toGraph;
    holder->graphTransitions.emplace_back(transition);
    return transition;
}

namespace {
Qor::Graphs::AbstractGraphObject* Match(Qor::Graphs::AbstractGraphObject* candidate, const std::string& guid)
{
    // A null candidate counts as no match, which lets the searches pass list entries straight in
    // without checking them first.
    return candidate && candidate->guid == guid ? candidate : nullptr;
}

Qor::Graphs::AbstractGraphObject* InTransition(Qor::Graphs::SerializedTransition* transition, const std::string& guid)
{
    if (auto* found = Match(transition, guid))
        return found;
    // A null transition also ends up here; dynamic_cast of a null pointer yields null, so the
    // conditions are skipped.
    if (auto* withConditions = dynamic_cast<SerializedTransition*>(transition))
        for (const auto& condition : withConditions->conditions)
            if (auto* found = Match(condition.Get(), guid))
                return found;
    return nullptr;
}

// Searches depth first and returns the first match: the graph itself, its transitions, its nodes
// with their transitions and actions, then each child graph by recursion.
Qor::Graphs::AbstractGraphObject* InGraph(Qor::Graphs::SerializedGraph* graph, const std::string& guid)
{
    if (!graph)
        return nullptr;
    if (auto* found = Match(graph, guid))
        return found;
    for (const auto& transition : graph->graphTransitions)
        if (auto* found = InTransition(transition.Get(), guid))
            return found;
    // Entry and any-state lists belong to state machines, so for another kind of graph this cast
    // gives null and only the common lists are searched.
    if (auto* machine = dynamic_cast<SerializedStateMachine*>(graph)) {
        for (const auto& transition : machine->entryTransitions)
            if (auto* found = InTransition(transition.Get(), guid))
                return found;
        for (const auto& transition : machine->anyStateTransitions)
            if (auto* found = InTransition(transition.Get(), guid))
                return found;
    }
    for (const auto& node : graph->nodes) {
        if (auto* found = Match(node.Get(), guid))
            return found;
        // Match accepts an empty node, but the loop below dereferences it, so empty entries are
        // dropped here.
        if (!node)
            continue;
        for (const auto& transition : node->transitions)
            if (auto* found = InTransition(transition.Get(), guid))
                return found;
        if (auto* state = dynamic_cast<SerializedState*>(node.Get()))
            for (const auto& action : state->actions)
                if (auto* found = Match(action.Get(), guid))
                    return found;
    }
    for (const auto& child : graph->childGraphs)
        if (auto* found = InGraph(child.Get(), guid))
            return found;
    return nullptr;
}
} // namespace

Qor::Graphs::AbstractGraphObject* FindCopy(const StateMachineController& copy, const Qor::Graphs::AbstractGraphObject* original)
{
    if (!original)
        return nullptr;
    // Parameters hang on the controller and not on a graph, so InGraph would not reach them.
    for (const auto& parameter : copy.parameterList)
        if (auto* found = Match(parameter.Get(), original->guid))
            return found;
    return InGraph(copy.Graph(), original->guid);
}

} // namespace VisualSmTests

// RTTR runs this block during static initialisation, so the class is registered before the tests
// start.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    Class<VisualSmTests::TestController>("VisualSmTests.TestController");
}
