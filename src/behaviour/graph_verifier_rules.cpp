/*
 * Walks a behaviour graph and turns each broken rule into a report that carries the file, a path
 * to the field, a severity and a message. A static initialiser registers VerifyGraph as the check
 * for the StateMachine type, and VerifyGraph runs one GraphRules over the asset. Check goes
 * through the machine's own parameters, then its states, and from each state down to actions,
 * transitions and conditions. Parameters of the machine and of the nodes all end in
 * CheckParameter. Findings are appended to the caller's vector, so one broken rule does not stop
 * the walk.
 */
#include "behaviour/any_state.h"
#include "behaviour/default_reference.h"
#include "behaviour/global_parameter_collection.h"
#include "behaviour/graph_name_rules.h"
#include "behaviour/list_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/parameter_fields.h"
#include "behaviour/reference_access.h"
#include "behaviour/state_machine.h"
#include "behaviour/system_object_parameter.h"
#include "foundation/verifier/asset_verifier.h"

#include <rttr/type.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;
using StateMachine::NamedParameter;

// The action that erases the whole preference store, the player record with it: a graph the
// game ships must never run it. Matched by its registered name, whichever library brings it.
constexpr std::array<std::string_view, 2> kStoreErasers = {"StateMachine.Action.Prefs.DeleteAll",
                                                           "StateMachine.Action.DeleteAll"};

// Builds one step of a report path: At("states", 1) gives "states[1]", and nested calls give paths
// such as "states[1].transitions[0].conditions[2]".
std::string At(const std::string& place, std::size_t index) { return place + "[" + std::to_string(index) + "]"; }

std::string TypeName(const rttr::type& type) { return std::string(type.get_name()); }

// The rules a behaviour graph must keep for a runner to run it as authored.
class GraphRules {
public:
    // Keeps references to all three arguments, so they must outlive this object; VerifyGraph meets
    // this by using a temporary for a single call.
    GraphRules(const std::string& file, const StateMachine::StateMachine& machine, std::vector<Report>& reports)
        : file_(file), machine_(machine), reports_(reports)
    {
    }

    void Check()
    {
        // Empty slots are skipped but still counted, so the index in a report is the position in
        // the stored list.
        for (std::size_t i = 0; i < machine_.parameters.size(); ++i)
            if (const NamedParameter* parameter = machine_.parameters[i].Get())
                CheckParameter(*parameter, At("parameters", i));

        std::size_t anyStates = 0;
        bool hasDefault = false;
        std::map<std::string, std::size_t> ids;
        for (std::size_t i = 0; i < machine_.states.size(); ++i) {
            const StateMachine::State* state = machine_.states[i].Get();
            if (!state)
                continue;
            const std::string place = At("states", i);
            // The exact type is compared, so a class derived from AnyState does not count. The
            // increment sits behind the type test: the first AnyState makes the count 1 and
            // passes, the second makes it 2 and is reported.
            if (rttr::type::get(*state) == rttr::type::get<StateMachine::AnyState>() && ++anyStates > 1)
                Error(place, "a second AnyState; a runner takes only the first");
            hasDefault = hasDefault || state->isDefaultState;
            // try_emplace keeps the first index for an id, so later duplicates all point to the
            // same state: if states 1, 3 and 5 share an id, the reports for 3 and 5 both name
            // states[1].
            if (const auto [first, added] = ids.try_emplace(state->id, i); !added)
                Error(place + ".id", "the id '" + state->id + "' is taken by states[" + std::to_string(first->second) +
                                         "]; transitions lead there");
            CheckState(*state, place);
        }
        // Judged after the loop, because the whole list must be seen first. A machine without
        // states gets both this error and the warning below.
        if (anyStates == 0)
            Error("states", "the machine has no AnyState; a runner would switch itself off");
        if (!hasDefault)
            Add("states", MessageSeverity::Warning, "no state is the default state; only the AnyState would run");
    }

private:
    void Add(const std::string& field, MessageSeverity severity, std::string message)
    {
        reports_.push_back({file_, field, severity, std::move(message)});
    }
    void Error(const std::string& field, std::string message)
    {
        Add(field, MessageSeverity::Error, std::move(message));
    }

    // Compares addresses, not ids: a state of another machine fails even with a matching id. A
    // null state gives false, so a transition with an empty target is reported as well.
    bool IsStateOfMachine(const StateMachine::State* state) const
    {
        for (const auto& own : machine_.states)
            if (state && own.Get() == state)
                return true;
        return false;
    }

    void CheckState(const StateMachine::State& state, const std::string& place)
    {
        for (std::size_t a = 0; a < state.actions.size(); ++a)
            if (const auto* action = state.actions[a].Get())
                CheckNode(*action, At(place + ".actions", a));
        for (std::size_t t = 0; t < state.transitions.size(); ++t) {
            const StateMachine::StateTransition* transition = state.transitions[t].Get();
            if (!transition)
                continue;
            const std::string at = At(place + ".transitions", t);
            if (!IsStateOfMachine(transition->toState.Get()))
                Error(at + ".toState", "the transition leads to no state of this machine");
            for (std::size_t c = 0; c < transition->conditions.size(); ++c)
                if (const auto* condition = transition->conditions[c].Get())
                    CheckNode(*condition, At(at + ".conditions", c));
        }
    }

    void CheckNode(const StateMachine::Node& node, const std::string& place)
    {
        // Taken through the reference, the type is that of the actual action or condition, not
        // Node; the name test and the field list below depend on this.
        const rttr::type type = rttr::type::get(node);
        const std::string name = TypeName(type);
        for (std::string_view eraser : kStoreErasers)
            if (name == eraser)
                Error(place, name + " erases the whole preference store, the player record included; "
                                              "a shipped graph may not use it");
        const rttr::instance instance(node);
        for (const rttr::property& field : StateMachine::ParameterFieldsOf(type))
            if (const NamedParameter* parameter = StateMachine::GetParameterField(field, instance))
                CheckParameter(*parameter, place + "." + std::string(field.get_name()));
        // The loop variable is not const so that the message can be moved out; the path still
        // reads the problem's field, which is left intact.
        for (StateMachine::NameProblem& problem : StateMachine::CheckNodeNames(node))
            Error(place + "." + problem.field, std::move(problem.message));
    }

    // A reference must name a parameter, of a kind the parameter can go through.
    void CheckParameter(const NamedParameter& parameter, const std::string& place)
    {
        // Both names are built on the first call and reused for later parameters.
        static const std::string owner = StateMachine::DefaultReferenceName(StateMachine::DefaultReference::Owner);
        static const std::string none = StateMachine::DefaultReferenceName(StateMachine::DefaultReference::None);
        const std::string& reference = parameter.reference;
        // Leaves before the lookup: a constant uses its own value, so reference text left in it is
        // not checked, and the reserved "None" need not name a parameter.
        if (parameter.isConstant || reference == none)
            return;
        // The owner name is accepted here for object parameters alone; for other kinds it goes on
        // to the lookup like an ordinary name.
        if (reference == owner && dynamic_cast<const StateMachine::ObjectParameter*>(&parameter))
            return;
        // Lists and plain objects are always references; without a name they keep their own value.
        if (reference.empty() && (dynamic_cast<const StateMachine::ListParameter*>(&parameter) ||
                                  dynamic_cast<const StateMachine::SystemObjectParameter*>(&parameter)))
            return;

        // The machine is asked first and the global collection second. Finding the parameter
        // itself is no result, since a parameter cannot get its value from itself.
        const NamedParameter* resolved = machine_.GetPrameter(reference);
        const bool onlyGlobal = !resolved || resolved == &parameter;
        if (onlyGlobal)
            resolved = StateMachine::GlobalParameterCollection::GetParameter(reference);
        if (!resolved || resolved == &parameter) {
            Error(place + ".reference", "'" + reference + "' names no parameter of this machine or of the global collection");
            return;
        }
        const StateMachine::ReferenceAccess access = StateMachine::AccessThrough(parameter, *resolved, onlyGlobal);
        const std::string through = "'" + reference + "' is a " + TypeName(rttr::type::get(*resolved)) + ", which a " +
                                    TypeName(rttr::type::get(parameter));
        // No access at all is an error and write without read a warning. A target that can be read
        // but not written passes without a report.
        if (!access.read && !access.write)
            Error(place + ".reference", through + " can neither read nor write");
        else if (!access.read)
            Add(place + ".reference", MessageSeverity::Warning, through + " can only write, never read");
    }

    const std::string& file_;
    const StateMachine::StateMachine& machine_;
    std::vector<Report>& reports_;
};

void VerifyGraph(const std::string& file, Engine::DataAsset& asset, std::vector<Report>& reports)
{
    // The cast is unchecked; it relies on this function being registered for the StateMachine type
    // below.
    GraphRules(file, static_cast<const StateMachine::StateMachine&>(asset), reports).Check();
}

// The asset verifier sits below the behaviour graphs; this is where the two meet.
const bool linked = [] {
    // Runs during static initialisation; the returned bool exists so that a namespace-scope
    // constant can trigger the call.
    Qor::AssetVerifier::SetTypeCheck(rttr::type::get<StateMachine::StateMachine>(), VerifyGraph);
    return true;
}();

} // namespace
