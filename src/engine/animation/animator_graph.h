#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A controller turned into what playback reads every frame: names as hashes, parameters,
// states and destinations as indices. Parts that refer to something unknown are left out
// (the controller reports them); a length that is not positive reads as one second.
// Sub-state machines are flattened: every state of a layer is in its one list and names the
// machines around it; a destination naming a machine is its entry state.
struct AnimatorGraph {
    struct Parameter {
        std::int32_t hash = 0;
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct Condition {
        int parameter = -1;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int destination = -1; // a state; -1 for an exit
        int exitMachine = -1; // the machine an exit transition leaves; -1: none
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
    };
    struct State {
        std::int32_t nameHash = 0;
        std::int32_t fullPathHash = 0; // of "<layer>.<state>"
        std::string name;
        float length = 1.0f;
        float speed = 1.0f;
        bool loop = true;
        int forward = -1; // locomotion parameters; -1: none
        int angle = -1;
        std::vector<Transition> transitions;
        std::vector<int> machines; // the sub-state machines around it, innermost first
        std::vector<Handle<StateMachineBehaviour>> behaviours; // the animator's copies once bound
    };
    struct Machine {
        std::int32_t nameHash = 0;
        std::string name;
        int parent = -1;
        int entry = -1; // the state it is entered through; -1 when it has none
        std::vector<Transition> transitions; // tried when a state leaves it through its exit
        std::vector<Handle<StateMachineBehaviour>> behaviours;
    };
    struct Layer {
        std::string name;
        float defaultWeight = 1.0f;
        bool ikPass = false;
        int defaultState = -1; // -1: the layer has no states
        std::vector<State> states;
        std::vector<Machine> machines;
        // Whether the state is inside the machine, at any depth.
        bool Contains(int machine, int state) const;
        // The state with the name hash or full-path hash; -1 when none.
        int FindState(std::int32_t hash) const;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    static AnimatorGraph Build(const AnimatorController& controller);
    int FindParameter(std::int32_t hash) const;
};

} // namespace Engine
