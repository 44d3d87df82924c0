#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/animation/animator_parameters.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

// What a layer plays: a state, its normalized time (the integer part counts completed loops;
// a state that does not loop holds its last pose past 1) and its length and speed.
struct AnimatorStateInfo {
    std::int32_t nameHash = 0;
    std::int32_t fullPathHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    // The state's name or "<layer>.<state>" path.
    bool IsName(std::string_view name) const;
};

// The playback of one layer: the current state, and during a cross-fade the next one.
// Times advance by the frame's delta times the state's speed over its length; transitions
// are tried after the advance, in order, only while no cross-fade runs. A transition with
// an exit time waits for the state's normalized time to reach it (for a looping state with
// an exit time below 1, to pass it in any loop). Taking a transition clears the triggers its
// conditions test. A transition through a sub-state machine's exit goes on by the first of
// the machine's transitions that holds, else to the default state around it.
//
// Every change of what plays is kept as a change for the animator's state behaviours: a
// state begins when it starts to play (at the start of a cross-fade, or at once) and ends
// when it stops (at the end of the fade). A cut begins the next state and then ends the
// previous one. Binding begins the default state.
class AnimatorLayer {
public:
    struct Change {
        bool begin = true;
        int state = -1; // the state that begins or ends
        int from = -1;  // for a beginning: the state playing before it; -1 when none
    };

    void Bind(const AnimatorGraph::Layer* layer);
    void Advance(float deltaTime, AnimatorParameters& parameters);

    // At once, cancelling any cross-fade.
    void Play(int state, float normalizedTime);
    // Starts a cross-fade to the state over `duration` seconds; the next state starts at
    // `normalizedTime`. A duration that is not positive plays the state at once.
    void CrossFade(int state, float duration, float normalizedTime);

    AnimatorStateInfo current() const { return Info(current_, currentTime_); }
    // Zeros when no cross-fade runs.
    AnimatorStateInfo next() const { return next_ < 0 ? AnimatorStateInfo{} : Info(next_, nextTime_); }
    bool inTransition() const { return next_ >= 0; }
    // How far the cross-fade has come, 0..1; 0 without one.
    float transitionProgress() const;
    const AnimatorGraph::State* currentState() const { return StateAt(current_); }
    const AnimatorGraph::State* nextState() const { return StateAt(next_); }
    const AnimatorGraph::Layer* layer() const { return layer_; }
    // The info of a state of the layer, with its time while it plays.
    AnimatorStateInfo InfoOf(int state) const;
    int currentIndex() const { return current_; }
    int nextIndex() const { return next_; }
    // The changes since the last call, in order.
    std::vector<Change> TakeChanges() { return std::exchange(changes_, {}); }

    float weight = 1.0f;

private:
    const AnimatorGraph::State* StateAt(int index) const;
    AnimatorStateInfo Info(int index, float time) const;
    float Step(int index, float deltaTime) const;
    bool Holds(const AnimatorGraph::Transition& transition, const AnimatorParameters& parameters, float before,
               float after, bool loop) const;
    static bool ConditionsHold(const AnimatorGraph::Transition& transition, const AnimatorParameters& parameters);
    static void ClearTriggers(const AnimatorGraph::Transition& transition, AnimatorParameters& parameters);
    // Where an exit transition from the machine goes on to; -1 when nowhere.
    int ExitDestination(int machine, AnimatorParameters& parameters) const;
    void Switch(int state, float normalizedTime);

    const AnimatorGraph::Layer* layer_ = nullptr;
    int current_ = -1;
    float currentTime_ = 0.0f;
    int next_ = -1;
    float nextTime_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    std::vector<Change> changes_;
};

} // namespace Engine
