/*
 * Walks a controller from its parameters through the graph tree and writes into each owned object
 * a reference to its owner. Fill starts the walk, FillGraph recurses through the child graphs,
 * FillTransition handles conditions, and Link does each write, so the warning about a conflict is
 * made in one place.
 */
#include "visualsm/core/ownership_links.h"

#include "visualsm/core/serialized_state_machine.h"
#include "visualsm/core/state_machine_controller.h"
#include "engine/core/log.h"

namespace Qor::StateMachine {

namespace {
template <class Target, class Owner>
void Link(Engine::Handle<Target>& field, Owner* owner, const Engine::Object& holder, const char* fieldName,
          const StateMachineController& controller)
{
    // An empty field is filled silently; only a different owner is worth a warning.
    Target* current = field.Get();
    if (current && current != owner)
        Engine::Log::Warning("State machine '" + controller.Name() + "': the " + fieldName + " of '" + holder.name() +
                                 "' is '" + current->name() + "', but it belongs to '" + owner->name() + "'",
                             &holder);
    // Written in every case, so the ownership wins over what the file said.
    field = owner;
}

void FillTransition(SerializedTransition& transition, const StateMachineController& controller)
{
    // Empty entries in the list are skipped, as in the other lists here.
    for (const auto& condition : transition.conditions)
        if (Conditions::SerializedCondition* c = condition.Get())
            Link(c->parent, static_cast<Engine::Object*>(&transition), *c, "parent", controller);
}

void FillGraph(Graphs::SerializedGraph& graph, const StateMachineController& controller)
{
    for (const auto& node : graph.nodes) {
        Graphs::SerializedNode* n = node.Get();
        if (!n)
            continue;
        Link(n->parent, &graph, *n, "parent", controller);
        for (const auto& transition : n->transitions) {
            if (Graphs::SerializedTransition* t = transition.Get())
                Link(t->source, n, *t, "source", controller);
            // Only this transition class carries conditions, while the source above is linked for
            // every kind.
            if (auto* t = dynamic_cast<SerializedTransition*>(transition.Get()))
                FillTransition(*t, controller);
        }
        if (auto* state = dynamic_cast<SerializedState*>(n))
            for (const auto& action : state->actions)
                if (SerializedAction* a = action.Get())
                    Link(a->parent, state, *a, "parent", controller);
    }
    // Graph transitions get their conditions linked but no source or source graph.
    for (const auto& transition : graph.graphTransitions)
        if (auto* t = dynamic_cast<SerializedTransition*>(transition.Get()))
            FillTransition(*t, controller);
    if (auto* machine = dynamic_cast<SerializedStateMachine*>(&graph)) {
        // Both lists belong to the machine itself, so their transitions name a graph as origin
        // instead of a node.
        for (const auto* list : {&machine->entryTransitions, &machine->anyStateTransitions})
            for (const auto& transition : *list)
                if (SerializedTransition* t = transition.Get()) {
                    Link(t->sourceGraph, static_cast<Graphs::SerializedGraph*>(machine), *t, "source graph", controller);
                    FillTransition(*t, controller);
                }
    }
    for (const auto& child : graph.childGraphs)
        if (Graphs::SerializedGraph* c = child.Get()) {
            Link(c->parent, &graph, *c, "parent", controller);
            // The child graphs must form a tree, as the recursion ends only at graphs without
            // children.
            FillGraph(*c, controller);
        }
}
} // namespace

void OwnershipLinks::Fill(StateMachineController& controller)
{
    for (const auto& parameter : controller.parameterList)
        if (Parameters::SerializedParameter* p = parameter.Get())
            Link(p->controller, &controller, *p, "controller", controller);
    if (Graphs::SerializedGraph* root = controller.Graph()) {
        FillGraph(*root, controller);
        // FillGraph leaves the graphs' controller alone; it is handed over here, through the root,
        // once the parents are linked.
        root->SetController(&controller);
    }
}

} // namespace Qor::StateMachine
