#pragma once

#include "engine/animation/animator_controller.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A controller turned into what playback reads every frame: names as hashes, parameters,
// states and destinations as indices. Parts that refer to something unknown are left out
// (the controller reports them); a length that is not positive reads as one second.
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
        int destination = -1;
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
    };
    struct Layer {
        std::string name;
        float defaultWeight = 1.0f;
        bool ikPass = false;
        int defaultState = -1; // -1: the layer has no states
        std::vector<State> states;
        // The state with the name hash or full-path hash; -1 when none.
        int FindState(std::int32_t hash) const;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    static AnimatorGraph Build(const AnimatorController& controller);
    int FindParameter(std::int32_t hash) const;
};

} // namespace Engine
