#include "engine/animation/animator_controller.h"

#include "engine/core/log.h"

#include <algorithm>
#include <unordered_set>

namespace Engine {
namespace {

const AnimatorParameter* FindParameter(const std::vector<AnimatorParameter>& parameters, const std::string& name)
{
    const auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.name == name; });
    return it == parameters.end() ? nullptr : &*it;
}

bool HasState(const AnimatorControllerLayer& layer, const std::string& name)
{
    return std::any_of(layer.states.begin(), layer.states.end(), [&](const auto& s) { return s.name == name; });
}

} // namespace

std::vector<std::string> AnimatorController::Problems() const
{
    std::vector<std::string> problems;
    std::unordered_set<std::string> seen;
    for (const AnimatorParameter& parameter : parameters)
        if (!seen.insert(parameter.name).second)
            problems.push_back("the parameter '" + parameter.name + "' is declared twice");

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
        seen.clear();
        for (const AnimatorState& state : layer.states)
            if (!seen.insert(state.name).second)
                problems.push_back("the state '" + state.name + "' is declared twice" + inLayer);
        if (!layer.defaultState.empty() && !HasState(layer, layer.defaultState))
            problems.push_back("the default state '" + layer.defaultState + "' does not exist" + inLayer);
        for (const AnimatorState& state : layer.states) {
            if (!(state.length > 0.0f))
                problems.push_back("the state '" + state.name + "' has a length that is not positive" + inLayer);
            floatParameter(state.name, state.locomotion.forward);
            floatParameter(state.name, state.locomotion.angle);
            for (const AnimatorTransition& transition : state.transitions) {
                const std::string from = "the transition from '" + state.name + "'";
                if (!HasState(layer, transition.destination))
                    problems.push_back(from + " goes to the unknown state '" + transition.destination + "'" + inLayer);
                for (const AnimatorCondition& condition : transition.conditions)
                    if (!FindParameter(parameters, condition.parameter))
                        problems.push_back(from + " to '" + transition.destination + "' tests the unknown parameter '" +
                                           condition.parameter + "'" + inLayer);
            }
        }
    }
    return problems;
}

void AnimatorController::OnAfterDeserialize()
{
    for (const std::string& problem : Problems())
        Log::Error("Resource '" + name() + "': " + problem, this);
}

} // namespace Engine
