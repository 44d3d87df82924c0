#include "engine/animation/animator_graph.h"

#include "engine/animation/name_hash.h"

namespace Engine {

int AnimatorGraph::Layer::FindState(std::int32_t hash) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    return -1;
}

int AnimatorGraph::FindParameter(std::int32_t hash) const
{
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash)
            return static_cast<int>(i);
    return -1;
}

AnimatorGraph AnimatorGraph::Build(const AnimatorController& controller)
{
    AnimatorGraph graph;
    for (const AnimatorParameter& authored : controller.parameters) {
        const std::int32_t hash = NameHash(authored.name);
        if (graph.FindParameter(hash) >= 0)
            continue; // a duplicate: the first declaration holds
        graph.parameters.push_back(
            {hash, authored.name, authored.type, authored.defaultFloat, authored.defaultInt, authored.defaultBool});
    }
    const auto floatParameter = [&](const std::string& name) {
        if (name.empty())
            return -1;
        const int index = graph.FindParameter(NameHash(name));
        return index >= 0 && graph.parameters[static_cast<std::size_t>(index)].type == AnimatorParameterType::Float ? index
                                                                                                                    : -1;
    };

    for (const AnimatorControllerLayer& authoredLayer : controller.layers) {
        Layer& layer = graph.layers.emplace_back();
        layer.name = authoredLayer.name;
        layer.defaultWeight = authoredLayer.defaultWeight;
        layer.ikPass = authoredLayer.ikPass;
        for (const AnimatorState& authored : authoredLayer.states) {
            if (layer.FindState(NameHash(authored.name)) >= 0)
                continue;
            State& state = layer.states.emplace_back();
            state.name = authored.name;
            state.nameHash = NameHash(authored.name);
            state.fullPathHash = NameHash(authoredLayer.name + "." + authored.name);
            state.length = authored.length > 0.0f ? authored.length : 1.0f;
            state.speed = authored.speed;
            state.loop = authored.loop;
            state.forward = floatParameter(authored.locomotion.forward);
            state.angle = floatParameter(authored.locomotion.angle);
        }
        // Destinations are resolved once every state of the layer is known; a duplicate
        // state's transitions are left out with it.
        std::vector<bool> resolved(layer.states.size(), false);
        for (const AnimatorState& authored : authoredLayer.states) {
            const auto from = static_cast<std::size_t>(layer.FindState(NameHash(authored.name)));
            if (resolved[from])
                continue;
            resolved[from] = true;
            State& state = layer.states[from];
            for (const AnimatorTransition& authoredTransition : authored.transitions) {
                Transition transition;
                transition.destination = layer.FindState(NameHash(authoredTransition.destination));
                if (transition.destination < 0)
                    continue;
                transition.hasExitTime = authoredTransition.hasExitTime;
                transition.exitTime = authoredTransition.exitTime;
                transition.duration = authoredTransition.duration > 0.0f ? authoredTransition.duration : 0.0f;
                bool known = true;
                for (const AnimatorCondition& condition : authoredTransition.conditions) {
                    const int parameter = graph.FindParameter(NameHash(condition.parameter));
                    known = known && parameter >= 0;
                    transition.conditions.push_back({parameter, condition.mode, condition.threshold});
                }
                if (known)
                    state.transitions.push_back(std::move(transition));
            }
        }
        layer.defaultState = layer.states.empty() ? -1 : 0;
        if (!authoredLayer.defaultState.empty())
            if (const int found = layer.FindState(NameHash(authoredLayer.defaultState)); found >= 0)
                layer.defaultState = found;
    }
    return graph;
}

} // namespace Engine
