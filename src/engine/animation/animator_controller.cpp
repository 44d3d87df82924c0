/*
 * Checks an authored controller against itself and returns what it finds as text, leaving the
 * authored data as it is. Problems goes over the parameters, then walks each layer's nested state
 * machines twice: the first walk gathers names, the second checks states, machines and transitions
 * against them. The second needs the full set, since a transition may name a state declared
 * further down. OnAfterDeserialize runs the check after loading and logs each finding as an error.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/log.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace Engine {
namespace {

// Null when no parameter has the name; among duplicates the first is found. The pointer is into
// the given vector, so it holds until that vector changes.
const AnimatorParameter* FindParameter(const std::vector<AnimatorParameter>& parameters, const std::string& name)
{
    const auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.name == name; });
    return it == parameters.end() ? nullptr : &*it;
}

// A state or machine of the machine, at any depth.
bool HasState(const AnimatorStateMachine& machine, const std::string& name)
{
    return std::any_of(machine.states.begin(), machine.states.end(), [&](const auto& s) { return s.name == name; }) ||
           std::any_of(machine.stateMachines.begin(), machine.stateMachines.end(),
                       [&](const auto& m) { return m.name == name || HasState(m, name); });
}

} // namespace

std::vector<std::string> AnimatorController::Problems() const
{
    std::vector<std::string> problems;
    std::unordered_set<std::string> seen;
    // insert gives false for a name already held, so a name declared three times yields two
    // messages.
    for (const AnimatorParameter& parameter : parameters)
        if (!seen.insert(parameter.name).second)
            problems.push_back("the parameter '" + parameter.name + "' is declared twice");

    // An empty name means the state has no such motion and passes; otherwise the parameter must
    // exist and be a float.
    const auto floatParameter = [&](const std::string& state, const std::string& name) {
        if (name.empty())
            return;
        const AnimatorParameter* found = FindParameter(parameters, name);
        if (!found)
            problems.push_back("the locomotion of state '" + state + "' reads the unknown parameter '" + name + "'");
        else if (found->type != AnimatorParameterType::Float)
            problems.push_back("the locomotion of state '" + state + "' reads '" + name + "', which is not a float");
    };

    for (const AnimatorControllerLayer& layer : layers) {
        const std::string inLayer = " in layer '" + layer.name + "'";
        // Names over the whole layer, machines included: destinations may name either.
        std::unordered_set<std::string> names;
        const std::function<void(const std::vector<AnimatorState>&, const std::vector<AnimatorStateMachine>&)> gather =
            [&](const std::vector<AnimatorState>& states, const std::vector<AnimatorStateMachine>& machines) {
                for (const AnimatorState& state : states)
                    if (!names.insert(state.name).second)
                        problems.push_back("the state '" + state.name + "' is declared twice" + inLayer);
                for (const AnimatorStateMachine& machine : machines) {
                    // States and machines share one set, so a machine named like a state is
                    // reported too.
                    if (!names.insert(machine.name).second)
                        problems.push_back("the state machine '" + machine.name + "' is declared twice" + inLayer);
                    gather(machine.states, machine.stateMachines);
                }
            };
        gather(layer.states, layer.stateMachines);
        if (!layer.defaultState.empty() && !names.contains(layer.defaultState))
            problems.push_back("the default state '" + layer.defaultState + "' does not exist" + inLayer);
        const auto checkTransitions = [&](const std::string& from, const std::vector<AnimatorTransition>& transitions,
                                          bool inMachine) {
            for (const AnimatorTransition& transition : transitions) {
                if (transition.exit && !inMachine)
                    problems.push_back(from + " leaves through an exit but is in no state machine" + inLayer);
                // An exit has no destination to look up, so its name may stay empty.
                if (!transition.exit && !names.contains(transition.destination))
                    problems.push_back(from + " goes to the unknown state '" + transition.destination + "'" + inLayer);
                for (const AnimatorCondition& condition : transition.conditions)
                    if (!FindParameter(parameters, condition.parameter))
                        problems.push_back(from + " to '" + transition.destination + "' tests the unknown parameter '" +
                                           condition.parameter + "'" + inLayer);
            }
        };
        // inMachine tells whether the given states and machines sit inside a state machine, which
        // is what lets their transitions exit. It is false at the top of the layer and true at
        // each level below.
        const std::function<void(const std::vector<AnimatorState>&, const std::vector<AnimatorStateMachine>&, bool)>
            check = [&](const std::vector<AnimatorState>& states, const std::vector<AnimatorStateMachine>& machines,
                        bool inMachine) {
                for (const AnimatorState& state : states) {
                    // Written as a negation so that a NaN length is reported as well, which a test
                    // for length <= 0 would let through.
                    if (!(state.length > 0.0f))
                        problems.push_back("the state '" + state.name + "' has a length that is not positive" + inLayer);
                    floatParameter(state.name, state.locomotion.forward);
                    floatParameter(state.name, state.locomotion.angle);
                    checkTransitions("the transition from '" + state.name + "'", state.transitions, inMachine);
                }
                for (const AnimatorStateMachine& machine : machines) {
                    // Looks one level deep: a machine that holds just an empty machine passes
                    // here, and the inner one is reported when the walk reaches it.
                    if (machine.states.empty() && machine.stateMachines.empty())
                        problems.push_back("the state machine '" + machine.name + "' has no states" + inLayer);
                    // The default may lie at any depth inside the machine, but a name found
                    // elsewhere in the layer is not enough.
                    if (!machine.defaultState.empty() && !HasState(machine, machine.defaultState))
                        problems.push_back("the default state '" + machine.defaultState + "' is not in the state machine '" +
                                           machine.name + "'" + inLayer);
                    // A machine's own transitions belong to the level it sits on, so inMachine is
                    // passed on unchanged: a machine at the top of the layer has nothing around it
                    // to exit, though its states do.
                    checkTransitions("the transition from the state machine '" + machine.name + "'", machine.transitions,
                                     inMachine);
                    check(machine.states, machine.stateMachines, true);
                }
            };
        check(layer.states, layer.stateMachines, false);
    }
    return problems;
}

void AnimatorController::OnAfterDeserialize()
{
    for (const std::string& problem : Problems())
        Log::Error("Resource '" + name() + "': " + problem, this);
}

} // namespace Engine
