/*
 * Walks a state machine controller from its parameter list down through the root graph, and
 * appends a report, with the field path, for what breaks a rule. Check drives it: parameters
 * first, then the lists of graphs and nodes that links are tested against, then the recursive walk
 * from CheckGraph into CheckNode and CheckTransition, whose actions and conditions end in
 * CheckReferences. The walk also records transitions with their places, and the search for
 * next-node loops runs last because it needs that record. A static initializer hands
 * VerifyController to the asset verifier as the check for the controller type.
 */
#include "visualsm/core/condition_checks.h"
#include "visualsm/core/next_node_cycles.h"
#include "visualsm/core/parameter_attribute.h"
#include "visualsm/core/parameter_fields.h"
#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_state_machine.h"
#include "visualsm/core/state_machine_controller.h"
#include "engine/animation/name_hash.h"
#include "foundation/extensions/type_extension.h"
#include "foundation/verifier/asset_verifier.h"

#include <rttr/type.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Qor::StateMachine;
using Parameters::ParameterType;
using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;

// Nested calls build the whole path: At("rootGraph.nodes", 2) gives "rootGraph.nodes[2]", and At
// on that plus ".actions" with 0 gives "rootGraph.nodes[2].actions[0]".
std::string At(const std::string& place, std::size_t index) { return place + "[" + std::to_string(index) + "]"; }

// The parameter types a reference of each kind is meant for; the shared slots (trigger and
// bool, object and scene object) count as the same kind.
std::vector<ParameterType> KindsOf(const Parameters::AbstractParameter& reference)
{
    using namespace Parameters;
    // The runtime type is compared for equality, so a class derived from one of these references
    // matches none of the tests and ends at the empty list.
    const rttr::type type = rttr::type::get(reference);
    if (type == rttr::type::get<BoolParameter>() || type == rttr::type::get<TriggerParameter>())
        return {ParameterType::Bool, ParameterType::Trigger};
    if (type == rttr::type::get<ObjectParameter>() || type == rttr::type::get<SceneObjectParameter>())
        return {ParameterType::Object, ParameterType::SceneObject};
    if (type == rttr::type::get<IntParameter>()) return {ParameterType::Int};
    if (type == rttr::type::get<FloatParameter>()) return {ParameterType::Float};
    if (type == rttr::type::get<StringParameter>()) return {ParameterType::String};
    if (type == rttr::type::get<Vector2Parameter>()) return {ParameterType::Vector2};
    if (type == rttr::type::get<Vector3Parameter>()) return {ParameterType::Vector3};
    if (type == rttr::type::get<QuaternionParameter>()) return {ParameterType::Quaternion};
    if (type == rttr::type::get<ColorParameter>()) return {ParameterType::Color};
    if (type == rttr::type::get<InstanceParameter>()) return {ParameterType::Instance};
    // An empty list means no expectation, and CheckReferences then skips its test of the kind.
    return {};
}

// A type counts as derived from itself, so an exact match passes. With no kinds listed nothing is
// accepted, and each action or condition tested against that list is reported.
bool Accepts(const std::vector<rttr::type>& kinds, const Engine::Object& object)
{
    const rttr::type type = rttr::type::get(object);
    return std::any_of(kinds.begin(), kinds.end(), [&](const rttr::type& kind) { return type.is_derived_from(kind); });
}

// The rules a controller must keep for a runtime to run it as authored.
class ControllerRules {
public:
    // Only references are kept, so the file name, the controller and the report list must outlive
    // this object. VerifyController builds it and calls Check within one statement.
    ControllerRules(const std::string& file, StateMachineController& controller, std::vector<Report>& reports)
        : file_(file), controller_(controller), reports_(reports)
    {
    }

    void Check()
    {
        // Empty entries are reported here once; CheckParameterNames passes over them.
        for (std::size_t i = 0; i < controller_.parameterList.size(); ++i)
            if (!controller_.parameterList[i])
                Error(At("parameterList", i), "an empty entry; no runtime can copy this controller");
        CheckParameterNames();
        Qor::Graphs::SerializedGraph* root = controller_.Graph();
        // Without a root there is nothing to walk, but the parameter reports made so far stay in
        // the list.
        if (!root) {
            Error("rootGraph", "no root graph");
            return;
        }
        tree_ = root->GraphsRecursive();
        // The root is appended to its own descendants so that a transition whose destination graph
        // is the root counts as staying inside the controller.
        tree_.push_back(root);
        nodes_ = root->NodesRecursive();
        // Needs tree_ and nodes_ filled, since InTree would otherwise reject each link it is asked
        // about. It fills transitions_, which the next call reads.
        CheckGraph(*root, "rootGraph");
        CheckNextNodeCycles();
    }

private:
    // Parameters are found by name and by the name's hash: the first of a name hides the
    // others, two names of one hash answer for each other, and a stored hash that is not the
    // name's is found by neither.
    void CheckParameterNames()
    {
        const auto& list = controller_.parameterList;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Parameters::SerializedParameter* parameter = list[i].Get();
            if (!parameter)
                continue;
            const std::string at = At("parameterList", i);
            // Computed from the name and not read from the stored hash, so a collision below is
            // found even when the stored value is out of step.
            const std::int32_t nameHash = Engine::NameHash(parameter->Name());
            if (parameter->Hash() != nameHash)
                Add(at + ".hash", MessageSeverity::Warning,
                    "the stored hash " + std::to_string(parameter->Hash()) + " is not the hash of '" +
                        parameter->Name() + "' (" + std::to_string(nameHash) + ")");
            // Looking only at earlier entries reports each pair once, at the later index. With the
            // names A, B, A the single report stands at parameterList[2] and points to
            // parameterList[0]; a third A would get one warning for each earlier A.
            for (std::size_t j = 0; j < i; ++j) {
                const Parameters::SerializedParameter* earlier = list[j].Get();
                if (!earlier)
                    continue;
                // Equal names also have equal hashes, so names are compared first. In the other
                // order a plain duplicate would be reported as a hash collision, an error instead
                // of a warning.
                if (earlier->Name() == parameter->Name())
                    Add(at, MessageSeverity::Warning,
                        "a second parameter named '" + parameter->Name() + "'; the one at " + At("parameterList", j) +
                            " is found first");
                else if (Engine::NameHash(earlier->Name()) == nameHash)
                    Error(at, "'" + parameter->Name() + "' has the same hash as '" + earlier->Name() + "' at " +
                                  At("parameterList", j));
            }
        }
    }

    void CheckNextNodeCycles()
    {
        std::vector<Qor::Graphs::SerializedTransition*> from;
        // The places stay behind in transitions_; PlaceOf looks them up again by pointer for the
        // loops that are found.
        for (const auto& [transition, place] : transitions_)
            from.push_back(transition);
        for (const auto& loop : NextNodeCycles::Find(from)) {
            std::string path;
            // A loop of two transitions reads "placeA -> placeB". The error is attached to the
            // first of them, and the step back to it is left unsaid.
            for (Qor::Graphs::SerializedTransition* transition : loop)
                path += (path.empty() ? "" : " -> ") + PlaceOf(transition);
            Error(PlaceOf(loop.front()), "its next node is decided in a loop that reaches no state: " + path);
        }
    }

    std::string PlaceOf(const Qor::Graphs::SerializedTransition* transition) const
    {
        for (const auto& [known, place] : transitions_)
            if (known == transition)
                return place;
        // Falls back to the transition's own name when the walk recorded no place for that
        // pointer.
        return "'" + transition->name() + "'";
    }

    bool InTree(const Qor::Graphs::SerializedGraph* graph) const
    {
        // Compared by address, so a graph of another controller is rejected even if its name and
        // content are the same.
        return std::find(tree_.begin(), tree_.end(), graph) != tree_.end();
    }
    bool InTree(const Qor::Graphs::SerializedNode* node) const
    {
        return std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end();
    }

    template <class List>
    void NoEmptyEntries(const List& list, const std::string& place)
    {
        // Only reports. The loops that later visit the same lists test each entry again before
        // using it.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i])
                Error(At(place, i), "an empty entry; no runtime can copy this controller");
    }

    // Goes depth first: the graph's own lists and transitions, then its nodes, then its child
    // graphs with their longer paths. An empty default node is no error by itself.
    void CheckGraph(Qor::Graphs::SerializedGraph& graph, const std::string& place)
    {
        NoEmptyEntries(graph.nodes, place + ".nodes");
        NoEmptyEntries(graph.childGraphs, place + ".childGraphs");
        NoEmptyEntries(graph.graphTransitions, place + ".graphTransitions");
        if (graph.defaultNode && !InTree(graph.defaultNode.Get()))
            Error(place + ".defaultNode", "'" + graph.defaultNode->name() + "' is not a node of this controller");
        auto* machine = dynamic_cast<SerializedStateMachine*>(&graph);
        if (machine) {
            NoEmptyEntries(machine->entryTransitions, place + ".entryTransitions");
            NoEmptyEntries(machine->anyStateTransitions, place + ".anyStateTransitions");
            // Either one is enough to pass. Any-state transitions are not counted as a way in.
            if (!machine->defaultNode && machine->entryTransitions.empty())
                Add(place, MessageSeverity::Warning,
                    "neither a default state nor an entry transition: entering it logs \"No first valid state found.\"");
            for (std::size_t i = 0; i < machine->entryTransitions.size(); ++i)
                if (SerializedTransition* t = machine->entryTransitions[i].Get())
                    CheckTransition(*t, At(place + ".entryTransitions", i), false);
            for (std::size_t i = 0; i < machine->anyStateTransitions.size(); ++i)
                if (SerializedTransition* t = machine->anyStateTransitions[i].Get())
                    CheckTransition(*t, At(place + ".anyStateTransitions", i), false);
        }
        for (std::size_t i = 0; i < graph.graphTransitions.size(); ++i) {
            Qor::Graphs::SerializedTransition* t = graph.graphTransitions[i].Get();
            if (!t)
                continue;
            const std::string at = At(place + ".graphTransitions", i);
            const auto children = graph.Graphs();
            // Only direct children count, by address: a graph transition that leaves a grandchild
            // is an error here even though that graph is in the tree.
            if (std::find(children.begin(), children.end(), t->sourceGraph.Get()) == children.end())
                Error(at + ".sourceGraph", "the graph it leaves is not a child of the graph that holds it");
            // SerializedTransition is the state machine's class with conditions, while t has the
            // base type from Qor::Graphs. A plain base transition has no conditions to check but
            // is still recorded, so that loops through it can be found.
            if (auto* withConditions = dynamic_cast<SerializedTransition*>(t))
                CheckTransition(*withConditions, at, false);
            else
                transitions_.emplace_back(t, at);
        }
        for (std::size_t i = 0; i < graph.nodes.size(); ++i)
            if (Qor::Graphs::SerializedNode* node = graph.nodes[i].Get())
                CheckNode(*node, At(place + ".nodes", i));
        for (std::size_t i = 0; i < graph.childGraphs.size(); ++i)
            if (Qor::Graphs::SerializedGraph* child = graph.childGraphs[i].Get())
                CheckGraph(*child, At(place + ".childGraphs", i));
    }

    void CheckNode(Qor::Graphs::SerializedNode& node, const std::string& place)
    {
        // Transitions are checked for whatever kind of node this is; the actions below exist only
        // on states. The true marks conditions whose state passes its hooks on to them.
        for (std::size_t i = 0; i < node.transitions.size(); ++i)
            if (auto* t = dynamic_cast<SerializedTransition*>(node.transitions[i].Get()))
                CheckTransition(*t, At(place + ".transitions", i), true);
        auto* state = dynamic_cast<SerializedState*>(&node);
        if (!state)
            return;
        NoEmptyEntries(state->actions, place + ".actions");
        // Asked of the state itself, so a derived state can accept other actions than its base.
        const std::vector<rttr::type> kinds = state->ActionTypes();
        for (std::size_t i = 0; i < state->actions.size(); ++i) {
            SerializedAction* action = state->actions[i].Get();
            if (!action)
                continue;
            const std::string at = At(place + ".actions", i);
            if (!Accepts(kinds, *action))
                Error(at, "a " + std::string(rttr::type::get(*action).get_name()) + " is not an action this state takes");
            // Runs for an action of an unaccepted type as well, so one run reports both problems.
            CheckReferences(*action, at);
        }
    }

    void CheckTransition(SerializedTransition& transition, const std::string& place, bool leavesAState)
    {
        // Recorded before the checks, so a transition with errors still takes part in the loop
        // search.
        transitions_.emplace_back(&transition, place);
        // An unset destination is allowed. The node and graph links are tested separately,
        // although GetNextNode follows the graph whenever one is set.
        if (transition.destination && !InTree(transition.destination.Get()))
            Error(place + ".destination", "'" + transition.destination->name() + "' is not a node of this controller");
        if (transition.destinationGraph && !InTree(transition.destinationGraph.Get()))
            Error(place + ".destinationGraph",
                  "'" + transition.destinationGraph->name() + "' is not a graph of this controller");
        NoEmptyEntries(transition.conditions, place + ".conditions");
        const std::vector<rttr::type> kinds = transition.ConditionTypes();
        for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
            Conditions::SerializedCondition* condition = transition.conditions[i].Get();
            if (!condition)
                continue;
            const std::string at = At(place + ".conditions", i);
            if (!Accepts(kinds, *condition))
                Error(at, "a " + std::string(rttr::type::get(*condition).get_name()) +
                              " is not a condition this transition takes");
            CheckReferences(*condition, at);
            // The place holds references to file_ and to the local path, so a registered check may
            // use them during the call but must not keep them. The reports it adds go straight
            // into the shared list.
            Conditions::RunConditionChecks({file_, at, leavesAState}, *condition, reports_);
        }
    }

    void CheckReferences(Engine::Object& owner, const std::string& place)
    {
        // References inside lists get a pass of their own, because their path needs the index, as
        // in "field[1]". Unbound and constant ones are passed over.
        ParameterFields::VisitListed(owner, [&](const rttr::property& field, std::size_t index,
                                                const Parameters::AbstractParameter& reference) {
            if (reference.Parameter() && !reference.IsConstant())
                Add(At(place + "." + std::string(field.get_name()), index), MessageSeverity::Warning,
                    "bound inside a list, so every running copy shares '" + reference.Parameter()->Name() + "'");
        });
        ParameterFields::VisitFields(owner, [&](const rttr::property& field, Parameters::AbstractParameter& reference) {
            const Parameters::SerializedParameter* bound = reference.Parameter();
            const std::string at = place + "." + std::string(field.get_name());
            const auto attribute =
                Qor::Extensions::TypeExtension::GetCustomAttribute<Parameters::ParameterAttribute>(field, true);
            if (!bound) {
                // Being unbound is an error only where the field's attribute says Required. Either
                // way there is no parameter to compare, so the remaining tests are skipped.
                if (attribute && attribute->Optional() == Parameters::ParameterAttribute::OptionalType::Required)
                    Error(at, "must be bound to a parameter");
                return;
            }
            const auto& list = controller_.parameterList;
            // The search is by address: a parameter of the same name owned by another controller
            // does not count.
            if (std::find(list.begin(), list.end(), bound) == list.end()) {
                Error(at, "bound to '" + bound->Name() + "', which is not a parameter of this controller");
                return;
            }
            // Trigger and instance references are exempt from the warning that a constant ignores
            // its binding.
            const bool shared = rttr::type::get(reference) == rttr::type::get<Parameters::TriggerParameter>() ||
                                rttr::type::get(reference) == rttr::type::get<Parameters::InstanceParameter>();
            if (reference.IsConstant() && !shared)
                Add(at, MessageSeverity::Warning, "constant, so its binding to '" + bound->Name() + "' is ignored");
            const std::vector<ParameterType> kinds = KindsOf(reference);
            // A bool reference bound to a trigger parameter passes, since KindsOf gives both kinds
            // for it; bound to an int parameter it gets the warning.
            if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), bound->Type()) == kinds.end())
                Add(at, MessageSeverity::Warning, "bound to '" + bound->Name() + "', a parameter of another kind");
        });
    }

    void Error(const std::string& field, const std::string& message) { Add(field, MessageSeverity::Error, message); }
    // The single point where this class appends a report itself, which puts the same file name on
    // each one.
    void Add(const std::string& field, MessageSeverity severity, const std::string& message)
    {
        reports_.push_back({file_, field, severity, message});
    }

    const std::string& file_;
    StateMachineController& controller_;
    std::vector<Report>& reports_;
    // The root graph and its descendants, filled by Check before the walk.
    std::vector<Qor::Graphs::SerializedGraph*> tree_;
    std::vector<Qor::Graphs::SerializedNode*> nodes_;
    // Every transition met, with where it is, in file order.
    std::vector<std::pair<Qor::Graphs::SerializedTransition*, std::string>> transitions_;
};

void VerifyController(const std::string& file, Engine::DataAsset& asset, std::vector<Report>& reports)
{
    // The cast is unchecked and relies on the registration below, which ties this function to the
    // controller type.
    ControllerRules(file, static_cast<StateMachineController&>(asset), reports).Check();
}

// The asset verifier sits below the state machines; this is where the two meet.
const bool linked = [] {
    // Registration is a side effect of initialising the constant; its value only gives the lambda
    // something to return.
    Qor::AssetVerifier::SetTypeCheck(rttr::type::get<StateMachineController>(), VerifyController);
    return true;
}();

} // namespace
