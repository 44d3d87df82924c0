/*
 * Advances one layer's playback and picks its next state, working on indices into a graph layer it
 * points to but does not own. After Bind, Advance moves the times and either runs a fade on or
 * tests the current state's transitions, handing a match to CrossFade, or on to Play when there is
 * no duration. Changes of state pile up in changes_ until TakeChanges empties it. The parameters
 * passed in must be bound to the same graph, since conditions address them by index.
 */
#include "engine/animation/animator_layer.h"

#include "engine/animation/name_hash.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    const std::int32_t hash = NameHash(name);
    return hash == nameHash || hash == fullPathHash;
}

void AnimatorLayer::Bind(const AnimatorGraph::Layer* layer)
{
    layer_ = layer;
    weight = layer ? layer->defaultWeight : 0.0f;
    current_ = layer ? layer->defaultState : -1;
    currentTime_ = 0.0f;
    next_ = -1;
    nextTime_ = fadeElapsed_ = fadeDuration_ = 0.0f;
    changes_.clear();
    if (current_ >= 0)
        changes_.push_back({true, current_, -1});
}

AnimatorStateInfo AnimatorLayer::InfoOf(int state) const
{
    // The incoming state is tested first, so when a state fades into itself the time of the new
    // run is reported, not the old one.
    if (state == next_)
        return Info(state, nextTime_);
    return Info(state, state == current_ ? currentTime_ : 0.0f);
}

const AnimatorGraph::State* AnimatorLayer::StateAt(int index) const
{
    return layer_ && index >= 0 ? &layer_->states[static_cast<std::size_t>(index)] : nullptr;
}

AnimatorStateInfo AnimatorLayer::Info(int index, float time) const
{
    const AnimatorGraph::State* state = StateAt(index);
    if (!state)
        return {};
    return {state->nameHash, state->fullPathHash, time, state->length, state->speed, state->loop};
}

float AnimatorLayer::transitionProgress() const
{
    // The negated comparison also catches a NaN duration and keeps zero out of the division; 0.1 s
    // into a 0.25 s fade gives 0.4.
    return next_ < 0 || !(fadeDuration_ > 0.0f) ? 0.0f : std::min(1.0f, fadeElapsed_ / fadeDuration_);
}

// Converts seconds to normalized time: 0.5 s at speed 1 in a state of length 2 gives 0.25 of a
// loop. The index must be valid and the length non-zero, for which this relies on the graph
// reading non-positive lengths as one second.
float AnimatorLayer::Step(int index, float deltaTime) const
{
    const AnimatorGraph::State& state = layer_->states[static_cast<std::size_t>(index)];
    return deltaTime * state.speed / state.length;
}

bool AnimatorLayer::Holds(const AnimatorGraph::Transition& transition, const AnimatorParameters& parameters,
                          float before, float after, bool loop) const
{
    if (transition.hasExitTime) {
        const float exit = transition.exitTime;
        // With exit 0.75, a step from 1.70 to 1.80 gives floor(1.05) = 1 against floor(0.95) = 0
        // and passes, while 1.80 to 1.90 gives 1 against 1 and does not. So this is true only in a
        // step that crosses the point, whereas the branch below stays true once the time is
        // reached.
        if (loop && exit < 1.0f) {
            // Passed exit + k for some whole k: the exit point of this loop or a later one.
            if (!(after >= exit && std::floor(after - exit) > std::floor(before - exit)))
                return false;
        } else if (!(after >= exit)) {
            return false;
        }
    }
    return ConditionsHold(transition, parameters);
}

// All conditions must hold, so an empty list holds at once. A mode that does not suit the
// parameter's type counts as false; IfNot, for one, never holds for a trigger.
bool AnimatorLayer::ConditionsHold(const AnimatorGraph::Transition& transition, const AnimatorParameters& parameters)
{
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        const auto type = parameters.graph()->parameters[static_cast<std::size_t>(condition.parameter)].type;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) &&
                    parameters.BoolAt(condition.parameter);
            break;
        case AnimatorConditionMode::IfNot:
            holds = type == AnimatorParameterType::Bool && !parameters.BoolAt(condition.parameter);
            break;
        case AnimatorConditionMode::Greater:
            holds = (type == AnimatorParameterType::Float && parameters.FloatAt(condition.parameter) > condition.threshold) ||
                    (type == AnimatorParameterType::Int &&
                     static_cast<float>(parameters.IntAt(condition.parameter)) > condition.threshold);
            break;
        case AnimatorConditionMode::Less:
            holds = (type == AnimatorParameterType::Float && parameters.FloatAt(condition.parameter) < condition.threshold) ||
                    (type == AnimatorParameterType::Int &&
                     static_cast<float>(parameters.IntAt(condition.parameter)) < condition.threshold);
            break;
        case AnimatorConditionMode::Equals:
            holds = type == AnimatorParameterType::Int &&
                    static_cast<float>(parameters.IntAt(condition.parameter)) == condition.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = type == AnimatorParameterType::Int &&
                    static_cast<float>(parameters.IntAt(condition.parameter)) != condition.threshold;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void AnimatorLayer::Advance(float deltaTime, AnimatorParameters& parameters)
{
    if (current_ < 0)
        return;
    const float before = currentTime_;
    currentTime_ = std::max(0.0f, currentTime_ + Step(current_, deltaTime));
    if (next_ >= 0) {
        nextTime_ = std::max(0.0f, nextTime_ + Step(next_, deltaTime));
        fadeElapsed_ += deltaTime;
        if (fadeElapsed_ >= fadeDuration_) {
            const int previous = current_;
            // The old index is saved first because Switch overwrites current_. Passing nextTime_
            // on lets the state continue from where the fade brought it; its beginning was already
            // queued when the fade started.
            Switch(next_, nextTime_);
            changes_.push_back({false, previous, -1});
        }
        return;
    }
    const AnimatorGraph::State& state = layer_->states[static_cast<std::size_t>(current_)];
    for (const AnimatorGraph::Transition& transition : state.transitions) {
        if (!Holds(transition, parameters, before, currentTime_, state.loop))
            continue;
        // Cleared before the exit is resolved, so a trigger that took the state out cannot also
        // satisfy a transition of the machine.
        ClearTriggers(transition, parameters);
        const int destination =
            transition.exitMachine >= 0 ? ExitDestination(transition.exitMachine, parameters) : transition.destination;
        CrossFade(destination, transition.duration, 0.0f);
        return;
    }
}

void AnimatorLayer::ClearTriggers(const AnimatorGraph::Transition& transition, AnimatorParameters& parameters)
{
    for (const AnimatorGraph::Condition& condition : transition.conditions)
        if (parameters.graph()->parameters[static_cast<std::size_t>(condition.parameter)].type ==
            AnimatorParameterType::Trigger)
            parameters.ClearTriggerAt(condition.parameter);
}

int AnimatorLayer::ExitDestination(int machine, AnimatorParameters& parameters) const
{
    // Each step leaves one machine outwards, so this ends after at most the depth of nesting.
    while (machine >= 0) {
        const AnimatorGraph::Machine& leaving = layer_->machines[static_cast<std::size_t>(machine)];
        const AnimatorGraph::Transition* taken = nullptr;
        for (const AnimatorGraph::Transition& transition : leaving.transitions)
            if (ConditionsHold(transition, parameters)) {
                taken = &transition;
                break;
            }
        if (!taken) {
            // With no transition taken, a machine whose parent has entry 4 goes on to state 4; an
            // outermost machine falls back to the layer's default state.
            return leaving.parent >= 0 ? layer_->machines[static_cast<std::size_t>(leaving.parent)].entry
                                       : layer_->defaultState;
        }
        ClearTriggers(*taken, parameters);
        if (taken->exitMachine < 0)
            return taken->destination;
        machine = taken->exitMachine;
    }
    return -1;
}

void AnimatorLayer::Play(int state, float normalizedTime)
{
    if (!StateAt(state))
        return;
    // Both indices are saved because Switch erases them and each state needs its own ending.
    // During a fade, the new state's `from` names the incoming state rather than the one fading
    // out.
    const int previous = current_;
    const int fading = next_;
    changes_.push_back({true, state, fading >= 0 ? fading : previous});
    Switch(state, normalizedTime);
    if (previous >= 0)
        changes_.push_back({false, previous, -1});
    if (fading >= 0)
        changes_.push_back({false, fading, -1});
}

// Sets the playing state and wipes the fade but queues nothing: the callers report the change. A
// negative, NaN or infinite time starts at 0.
void AnimatorLayer::Switch(int state, float normalizedTime)
{
    current_ = state;
    currentTime_ = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    next_ = -1;
    nextTime_ = fadeElapsed_ = fadeDuration_ = 0.0f;
}

void AnimatorLayer::CrossFade(int state, float duration, float normalizedTime)
{
    if (!StateAt(state))
        return;
    // Without a current state there is nothing to fade from; the negated test sends a NaN duration
    // the same way.
    if (!(duration > 0.0f) || current_ < 0) {
        Play(state, normalizedTime);
        return;
    }
    if (next_ >= 0)
        changes_.push_back({false, next_, -1}); // a fade given up for another
    // The current state plays on until Advance sees the fade complete, so its ending is not queued
    // here.
    changes_.push_back({true, state, current_});
    next_ = state;
    nextTime_ = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = duration;
}

} // namespace Engine
