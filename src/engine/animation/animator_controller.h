#pragma once

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/asset.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

namespace Engine {

enum class AnimatorParameterType : int { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

// If and IfNot test a bool (If also a trigger); Greater and Less a float or int against the
// threshold; Equals and NotEqual an int. A mode that does not fit its parameter never holds.
enum class AnimatorConditionMode : int { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

// Members all have initializers, so code may write these with designated initializers.
struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false; // bools only; triggers start cleared
};

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// Leaves its state for `destination` (a state of the same layer, or a sub-state machine,
// entered through its default state) when every condition holds and, with an exit time,
// once the state's normalized time has reached `exitTime`. With `exit` it leaves the
// innermost sub-state machine of its state instead (`destination` is not read).
struct AnimatorTransition {
    std::string destination{};
    bool exit = false;
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.25f; // seconds of cross-fade; 0 switches at once
};

// The stand-in for a clip's root motion: float parameters read as a root velocity along the
// object's forward axis (units per second) and a turn rate about its up axis (radians per
// second). An empty name contributes nothing.
struct AnimatorLocomotion {
    std::string forward{};
    std::string angle{};
};

struct AnimatorState {
    std::string name{};
    float length = 1.0f; // seconds at speed 1
    float speed = 1.0f;
    bool loop = true;
    AnimatorLocomotion locomotion{};
    std::vector<AnimatorTransition> transitions{}; // tried in order; the first that holds is taken
    std::vector<Handle<StateMachineBehaviour>> behaviours{};
};

// A group of states of a layer, entered through its default state (one of its states or of
// its own machines). Leaving it through an exit transition takes the first of its
// `transitions` that holds (their exit times are not read), else the default state of the
// machine around it (of the layer at the top). State and machine names are unique over the
// whole layer.
struct AnimatorStateMachine {
    std::string name{};
    std::string defaultState{}; // empty: its first state
    std::vector<AnimatorState> states{};
    std::vector<AnimatorStateMachine> stateMachines{};
    std::vector<AnimatorTransition> transitions{};
    std::vector<Handle<StateMachineBehaviour>> behaviours{};
};

struct AnimatorControllerLayer {
    std::string name{};
    float defaultWeight = 1.0f;
    bool ikPass = false; // asks for an IK pass of its own every frame
    std::string defaultState{}; // empty: the first state
    std::vector<AnimatorState> states{};
    std::vector<AnimatorStateMachine> stateMachines{};
};

// An animation controller as authored: parameters and layers of states and transitions
// (the file format is written down in content/resources/AnimatorControllers.md). Animators
// refer to one and keep their own values and playback.
class AnimatorController : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // What makes the controller unusable as written: duplicate parameter or state names,
    // transitions to states the layer lacks, conditions and locomotion on parameters the
    // controller lacks (or of the wrong type), a default state the layer lacks, and lengths
    // that are not positive. Empty for a sound controller.
    std::vector<std::string> Problems() const;

    // Logs each problem as an error once the authored fields are read, so loading (and the
    // asset verifier, which reports what loading logs) names them.
    void OnAfterDeserialize();
};

} // namespace Engine
