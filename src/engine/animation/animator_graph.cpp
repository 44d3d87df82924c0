/*
 * Turns an authored controller into flat tables in which parameters, states and machines refer to
 * each other by index, with -1 for none. Build takes the parameters first, then each layer in a
 * fixed order: collect the nested states and machines, work out each machine's entry state, then
 * resolve transitions and the default state, which need those entries. What cannot be resolved is
 * dropped or replaced by a fallback instead of failing the build. The Find methods search by name
 * hash and also serve Build while the tables are still filling.
 */
#include "engine/animation/animator_graph.h"

#include "engine/animation/name_hash.h"

#include <algorithm>
#include <functional>

namespace Engine {

// Either the hash of the bare name or that of the dotted full path finds the state; the first
// match wins, and -1 means none.
int AnimatorGraph::Layer::FindState(std::int32_t hash) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    return -1;
}

// True at any depth, because a state lists each machine around it and not just the nearest. A
// negative index on either side stands for none and gives false.
bool AnimatorGraph::Layer::Contains(int machine, int state) const
{
    if (state < 0 || machine < 0)
        return false;
    const std::vector<int>& around = states[static_cast<std::size_t>(state)].machines;
    return std::find(around.begin(), around.end(), machine) != around.end();
}

int AnimatorGraph::FindParameter(std::int32_t hash) const
{
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash)
            return static_cast<int>(i);
    return -1;
}

namespace {

// Ties a built state back to its authored source until its transitions can be resolved. The
// pointers are into the controller being built from and are not kept in the graph; machine is the
// innermost one around the state, or -1 at the top of the layer.
struct Authored {
    const AnimatorState* state;
    int machine;
};

struct AuthoredMachine {
    const AnimatorStateMachine* machine;
    int parent;
};

} // namespace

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
    // An unknown parameter or one that is not a float gives -1, the same as an empty name, so the
    // state then has no such motion.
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

        // Every state and machine in authored order, depth first; a name already taken is
        // left out with everything it holds.
        std::vector<Authored> authoredStates;
        std::vector<AuthoredMachine> authoredMachines;
        const std::function<void(const std::vector<AnimatorState>&, const std::vector<AnimatorStateMachine>&, int,
                                 const std::string&)>
            collect = [&](const std::vector<AnimatorState>& states, const std::vector<AnimatorStateMachine>& machines,
                          int machine, const std::string& path) {
                for (const AnimatorState& authored : states) {
                    const std::int32_t hash = NameHash(authored.name);
                    if (layer.FindState(hash) >= 0)
                        continue;
                    State& state = layer.states.emplace_back();
                    state.name = authored.name;
                    state.nameHash = hash;
                    // The path grows by one name per level: state "Hit" in machine "Combat" of
                    // layer "Base" hashes "Base.Combat.Hit".
                    state.fullPathHash = NameHash(path + "." + authored.name);
                    state.length = authored.length > 0.0f ? authored.length : 1.0f;
                    state.speed = authored.speed;
                    state.loop = authored.loop;
                    state.forward = floatParameter(authored.locomotion.forward);
                    state.angle = floatParameter(authored.locomotion.angle);
                    state.behaviours = authored.behaviours;
                    // Lists the machines from the innermost out: a state in machine 1, which lies
                    // in machine 0, gets {1, 0}. The entry search below relies on the innermost
                    // being at the front.
                    for (int m = machine; m >= 0; m = layer.machines[static_cast<std::size_t>(m)].parent)
                        state.machines.push_back(m);
                    // Added in step with layer.states, so the same index addresses both lists when
                    // transitions are resolved.
                    authoredStates.push_back({&authored, machine});
                }
                for (const AnimatorStateMachine& authored : machines) {
                    const std::int32_t hash = NameHash(authored.name);
                    if (std::any_of(layer.machines.begin(), layer.machines.end(),
                                    [&](const Machine& m) { return m.nameHash == hash; }))
                        continue;
                    // The machine is appended before its contents are collected, so a parent has a
                    // lower index than the machines inside it. The recursion may grow the vector
                    // and leave the reference `added` dangling, so it gets the index and `added`
                    // is not used after it.
                    const int index = static_cast<int>(layer.machines.size());
                    Machine& added = layer.machines.emplace_back();
                    added.nameHash = hash;
                    added.name = authored.name;
                    added.parent = machine;
                    added.behaviours = authored.behaviours;
                    authoredMachines.push_back({&authored, machine});
                    collect(authored.states, authored.stateMachines, index, path + "." + authored.name);
                }
            };
        collect(authoredLayer.states, authoredLayer.stateMachines, -1, authoredLayer.name);

        const auto findMachine = [&](const std::string& name) {
            const std::int32_t hash = NameHash(name);
            for (std::size_t i = 0; i < layer.machines.size(); ++i)
                if (layer.machines[i].nameHash == hash)
                    return static_cast<int>(i);
            return -1;
        };
        // Entries: the named default, or the machine's first state, or its first machine's
        // entry. Worked out from the innermost machines out, which come later in the list.
        for (std::size_t i = layer.machines.size(); i-- > 0;) {
            const AnimatorStateMachine& authored = *authoredMachines[i].machine;
            Machine& machine = layer.machines[i];
            int entry = -1;
            if (!authored.defaultState.empty()) {
                entry = layer.FindState(NameHash(authored.defaultState));
                // A state takes precedence over a machine of that name. The machine must have a
                // higher index than this one, because entries are filled from the back and those
                // at or before i are not worked out yet.
                if (const int inner = findMachine(authored.defaultState); entry < 0 && inner > static_cast<int>(i))
                    entry = layer.machines[static_cast<std::size_t>(inner)].entry;
                // The lookup covers the whole layer, so a state outside this machine is discarded
                // and the fallbacks below choose instead.
                if (entry >= 0 && !layer.Contains(static_cast<int>(i), entry))
                    entry = -1;
            }
            // Takes states directly in this machine, not those of its inner machines. A state at
            // the top of the layer has an empty list, which must be ruled out before front() is
            // read.
            for (std::size_t s = 0; entry < 0 && s < layer.states.size(); ++s)
                if (!layer.states[s].machines.empty() && layer.states[s].machines.front() == static_cast<int>(i))
                    entry = static_cast<int>(s);
            // An inner machine without an entry leaves -1, so the search moves on to the next one;
            // a machine with no states at any depth ends with -1.
            for (std::size_t m = i + 1; entry < 0 && m < layer.machines.size(); ++m)
                if (layer.machines[m].parent == static_cast<int>(i))
                    entry = layer.machines[m].entry;
            machine.entry = entry;
        }
        // Reduces a state or machine name to a state index. Machine entries must be final before
        // this is called, and a machine without an entry counts as unknown.
        const auto destinationOf = [&](const std::string& name) {
            const int state = layer.FindState(NameHash(name));
            if (state >= 0)
                return state;
            const int machine = findMachine(name);
            return machine >= 0 ? layer.machines[static_cast<std::size_t>(machine)].entry : -1;
        };
        const auto resolve = [&](const std::vector<AnimatorTransition>& authoredList, int innermost,
                                 std::vector<Transition>& into) {
            for (const AnimatorTransition& authoredTransition : authoredList) {
                Transition transition;
                if (authoredTransition.exit) {
                    // Leaving goes by the machine around the transition's owner; at the top of the
                    // layer there is none and the transition is dropped.
                    transition.exitMachine = innermost;
                    if (innermost < 0)
                        continue;
                } else {
                    transition.destination = destinationOf(authoredTransition.destination);
                    if (transition.destination < 0)
                        continue;
                }
                transition.hasExitTime = authoredTransition.hasExitTime;
                transition.exitTime = authoredTransition.exitTime;
                transition.duration = authoredTransition.duration > 0.0f ? authoredTransition.duration : 0.0f;
                // One unknown parameter drops the whole transition. Leaving out just that
                // condition would let the transition be taken more easily than authored.
                bool known = true;
                for (const AnimatorCondition& condition : authoredTransition.conditions) {
                    const int parameter = graph.FindParameter(NameHash(condition.parameter));
                    known = known && parameter >= 0;
                    transition.conditions.push_back({parameter, condition.mode, condition.threshold});
                }
                if (known)
                    into.push_back(std::move(transition));
            }
        };
        for (std::size_t i = 0; i < authoredStates.size(); ++i)
            resolve(authoredStates[i].state->transitions, authoredStates[i].machine, layer.states[i].transitions);
        // A machine's own exit leaves the machine around it, so its parent is passed and not the
        // machine itself.
        for (std::size_t i = 0; i < authoredMachines.size(); ++i)
            resolve(authoredMachines[i].machine->transitions, authoredMachines[i].parent, layer.machines[i].transitions);

        // Index 0 is the first collected state, and states directly in the layer come before those
        // in machines. It stays the default when the authored name is empty or cannot be resolved.
        layer.defaultState = layer.states.empty() ? -1 : 0;
        if (!authoredLayer.defaultState.empty())
            if (const int found = destinationOf(authoredLayer.defaultState); found >= 0)
                layer.defaultState = found;
    }
    return graph;
}

} // namespace Engine
