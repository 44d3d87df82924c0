/*
 * Runs a controller on one object: a graph built from it holds the states, each AnimatorLayer
 * plays one graph layer, and parameters_ feeds them values. Advance moves the layers on, records
 * the step, tells state behaviours what changed and what plays, then computes root motion and
 * finishes a due match. AnimationPhase drives the move and IK callbacks later in the frame.
 * Behaviour callbacks may rebind the controller or destroy the animator, so the dispatching
 * methods compare graph_ with the graph they began on and return false once the animator is going
 * away.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_phase.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

#include <cmath>

namespace Engine {
namespace {

// A goal outside 0 to 3 falls back to slot 0, which keeps the getters inside the array. The
// setters test ValidGoal first, so such a goal cannot overwrite slot 0.
std::size_t GoalIndex(AvatarIKGoal goal)
{
    const int index = static_cast<int>(goal);
    return index >= 0 && index < 4 ? static_cast<std::size_t>(index) : 0;
}

bool ValidGoal(AvatarIKGoal goal) { return static_cast<int>(goal) >= 0 && static_cast<int>(goal) < 4; }

} // namespace

// Rebinding starts from nothing: behaviours of the old graph are destroyed while graph_ still
// points to it, then graph, parameters and layers are built anew, in that order. A null controller
// leaves no graph and no layers, which the other methods accept.
void Animator::SetController(AnimatorController* controller)
{
    DestroyBehaviours();
    runtimeAnimatorController = controller;
    bound_ = controller;
    // A behaviour may rebind from inside a callback: the graph being walked stays until the
    // next rebind.
    retired_ = std::move(graph_);
    graph_ = controller ? std::make_unique<AnimatorGraph>(AnimatorGraph::Build(*controller)) : nullptr;
    // Clones replace the handles in this graph, so behaviours keep their state per animator and
    // DestroyBehaviours destroys the clones rather than the controller's own assets.
    CopyBehaviours();
    parameters_.Bind(graph_.get(), this);
    // Each layer is bound to the address of its graph layer, so the graph must be complete by now
    // and its layer list must not be resized afterwards.
    layers_.assign(graph_ ? graph_->layers.size() : 0, AnimatorLayer{});
    for (std::size_t i = 0; i < layers_.size(); ++i)
        layers_[i].Bind(&graph_->layers[i]);
    match_ = Match{};
    advanced_ = false;
}

// A state moves the root when forward or angle holds a parameter index; a negative index means it
// has none.
bool Animator::hasRootMotion() const
{
    if (graph_)
        for (const AnimatorGraph::Layer& layer : graph_->layers)
            for (const AnimatorGraph::State& state : layer.states)
                if (state.forward >= 0 || state.angle >= 0)
                    return true;
    return false;
}

void Animator::Awake() { SetController(runtimeAnimatorController.Get()); }

void Animator::OnDestroy() { DestroyBehaviours(); }

void Animator::CopyBehaviours()
{
    if (!graph_)
        return;
    const auto copy = [](std::vector<Handle<StateMachineBehaviour>>& behaviours) {
        for (Handle<StateMachineBehaviour>& behaviour : behaviours)
            behaviour = behaviour ? DataAsset::Clone(behaviour.Get()) : nullptr;
    };
    for (AnimatorGraph::Layer& layer : graph_->layers) {
        for (AnimatorGraph::State& state : layer.states)
            copy(state.behaviours);
        for (AnimatorGraph::Machine& machine : layer.machines)
            copy(machine.behaviours);
    }
}

// Returns this animator's clones, layer by layer, states before machines. Destroyed ones are
// skipped, and a rebind destroys the rest, so callers should not keep the pointers across one.
std::vector<StateMachineBehaviour*> Animator::GetBehaviours() const
{
    std::vector<StateMachineBehaviour*> found;
    const auto add = [&](const std::vector<Handle<StateMachineBehaviour>>& behaviours) {
        for (const Handle<StateMachineBehaviour>& behaviour : behaviours)
            if (StateMachineBehaviour* alive = behaviour.Get())
                found.push_back(alive);
    };
    if (graph_)
        for (const AnimatorGraph::Layer& layer : graph_->layers) {
            for (const AnimatorGraph::State& state : layer.states)
                add(state.behaviours);
            for (const AnimatorGraph::Machine& machine : layer.machines)
                add(machine.behaviours);
        }
    return found;
}

void Animator::DestroyBehaviours()
{
    if (!graph_)
        return;
    const auto destroy = [](std::vector<Handle<StateMachineBehaviour>>& behaviours) {
        for (Handle<StateMachineBehaviour>& behaviour : behaviours)
            Object::Destroy(behaviour.Get());
        // Emptying the list also ends a CallAll loop that is still walking it, because that loop
        // reads size() on each pass.
        behaviours.clear();
    };
    for (AnimatorGraph::Layer& layer : graph_->layers) {
        for (AnimatorGraph::State& state : layer.states)
            destroy(state.behaviours);
        for (AnimatorGraph::Machine& machine : layer.machines)
            destroy(machine.behaviours);
    }
}

bool Animator::CallAll(const std::vector<Handle<StateMachineBehaviour>>& behaviours, BehaviourCall call,
                       const AnimatorStateInfo& info, int layer)
{
    // By index over the count at the start: a callback may rebind the controller, which
    // empties the lists.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (StateMachineBehaviour* behaviour = behaviours[i].Get())
            (behaviour->*call)(*this, info, layer);
        // False tells the callers that the animator is destroyed or about to be, and they pass it
        // up so that the round stops.
        if (!IsAlive() || IsDestroyRequested())
            return false;
    }
    return true;
}

namespace {

// The behaviour lists a state's callbacks reach: its own, then those of the machines around
// it from the innermost out.
template <class F>
bool EachListOfState(const AnimatorGraph::Layer& model, int state, F&& call)
{
    const AnimatorGraph::State& played = model.states[static_cast<std::size_t>(state)];
    if (!call(played.behaviours))
        return false;
    for (const int machine : played.machines)
        if (!call(model.machines[static_cast<std::size_t>(machine)].behaviours))
            return false;
    return true;
}

} // namespace

// The info is read once before the calls, so each behaviour sees the same values even if an
// earlier one starts another state. A rebind ends the walk but still returns true, since the
// animator itself lives on; callers have to compare graph_ themselves.
bool Animator::CallState(int layer, int state, BehaviourCall call)
{
    const AnimatorStateInfo info = layers_[static_cast<std::size_t>(layer)].InfoOf(state);
    const AnimatorGraph* graph = graph_.get();
    bool alive = true;
    EachListOfState(graph->layers[static_cast<std::size_t>(layer)], state, [&](const auto& behaviours) {
        alive = CallAll(behaviours, call, info, layer);
        return alive && graph_.get() == graph;
    });
    return alive;
}

bool Animator::CallPlaying(int layer, BehaviourCall call)
{
    // Each with its own info, also when a state fades into itself.
    const AnimatorGraph* graph = graph_.get();
    const AnimatorLayer& playback = layers_[static_cast<std::size_t>(layer)];
    // Indices and infos are copied before the first call, because a callback may play or fade to
    // another state and change the layer underneath.
    const int current = playback.currentIndex();
    const int next = playback.nextIndex();
    const AnimatorStateInfo currentInfo = playback.current();
    const AnimatorStateInfo nextInfo = playback.next();
    bool alive = true;
    const auto callEach = [&](int state, const AnimatorStateInfo& info) {
        EachListOfState(graph->layers[static_cast<std::size_t>(layer)], state, [&](const auto& behaviours) {
            alive = CallAll(behaviours, call, info, layer);
            return alive && graph_.get() == graph;
        });
        return alive && graph_.get() == graph;
    };
    if (current >= 0 && !callEach(current, currentInfo))
        return alive;
    if (next >= 0)
        callEach(next, nextInfo);
    return alive;
}

// Turns the layer's recorded state changes into callbacks, in order. For an entry, the machines
// left behind exit first, then the new machines are entered, then the state itself. Going from a
// state in machines A and Root to one in B and Root calls exit on A, enter on B, then
// OnStateEnter; Root contains both states and hears neither machine call.
bool Animator::DispatchChanges(int layer)
{
    const AnimatorGraph* graph = graph_.get();
    const AnimatorGraph::Layer& model = graph->layers[static_cast<std::size_t>(layer)];
    for (const AnimatorLayer::Change& change : layers_[static_cast<std::size_t>(layer)].TakeChanges()) {
        if (graph_.get() != graph)
            return true;
        // An exit record concerns only the state; its machines are handled by the entry record,
        // which knows both ends of the change.
        if (!change.begin) {
            if (!CallState(layer, change.state, &StateMachineBehaviour::OnStateExit))
                return false;
            continue;
        }
        const AnimatorGraph::State& entered = model.states[static_cast<std::size_t>(change.state)];
        const auto callMachine = [&](int machine, int state, BehaviourCall call) {
            // Machine callbacks get the info of a state: the one left for an exit, the one entered
            // for an enter.
            return CallAll(model.machines[static_cast<std::size_t>(machine)].behaviours, call,
                           layers_[static_cast<std::size_t>(layer)].InfoOf(state), layer);
        };
        if (change.from >= 0)
            for (const int machine : model.states[static_cast<std::size_t>(change.from)].machines) {
                if (graph_.get() != graph)
                    return true;
                if (!model.Contains(machine, change.state) &&
                    !callMachine(machine, change.from, &StateMachineBehaviour::OnStateMachineExit))
                    return false;
            }
        // The machine list runs from the innermost out, so walking it backwards enters an outer
        // machine before those inside it.
        for (auto it = entered.machines.rbegin(); it != entered.machines.rend(); ++it) {
            if (graph_.get() != graph)
                return true;
            if (!model.Contains(*it, change.from) &&
                !callMachine(*it, change.state, &StateMachineBehaviour::OnStateMachineEnter))
                return false;
        }
        if (graph_.get() != graph)
            return true;
        if (!CallState(layer, change.state, &StateMachineBehaviour::OnStateEnter))
            return false;
    }
    return true;
}

void Animator::StateMoves()
{
    const AnimatorGraph* graph = graph_.get();
    // The graph is compared before each layer, so a rebind in one layer's callbacks ends the round
    // instead of calling the new graph's behaviours halfway through.
    for (int layer = 0; graph && graph_.get() == graph && layer < layerCount(); ++layer)
        if (!CallPlaying(layer, &StateMachineBehaviour::OnStateMove))
            return;
}

void Animator::StateIK(int layer)
{
    if (graph_ && layer < layerCount())
        CallPlaying(layer, &StateMachineBehaviour::OnStateIK);
}

void Animator::OnEnable()
{
    if (!tracked_) {
        tracked_ = true;
        AnimationPhase::Track(this);
    }
}

std::string Animator::GetLayerName(int layer) const
{
    const AnimatorLayer* found = LayerAt(layer);
    return found ? found->layer()->name : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].layer()->name == name)
            return static_cast<int>(i);
    return -1;
}

// Shared bounds check of the layer accessors: a bad index gives a warning and null, which they
// turn into a neutral result such as weight 0 or an empty info.
const AnimatorLayer* Animator::LayerAt(int layer) const
{
    if (layer >= 0 && layer < layerCount())
        return &layers_[static_cast<std::size_t>(layer)];
    Log::Warning("Animator '" + name() + "': there is no layer " + std::to_string(layer), this);
    return nullptr;
}

float Animator::GetLayerWeight(int layer) const
{
    const AnimatorLayer* found = LayerAt(layer);
    return found ? found->weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    // NaN and infinity are dropped and the old weight stays; finite values are stored without
    // clamping.
    if (LayerAt(layer) && std::isfinite(weight))
        layers_[static_cast<std::size_t>(layer)].weight = weight;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    const AnimatorLayer* found = LayerAt(layer);
    if (!found)
        return {};
    // During playback the recorded info stands in for the live one; a layer the recorder has no
    // info for falls through to its live state.
    if (recorder_.mode() == AnimatorRecorderMode::Playback)
        if (const AnimatorStateInfo* shown = recorder_.PlaybackInfo(layer))
            return *shown;
    return found->current();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    const AnimatorLayer* found = LayerAt(layer);
    // Playback reports no next state, in step with IsInTransition, which is false for its
    // duration.
    return found && recorder_.mode() != AnimatorRecorderMode::Playback ? found->next() : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const
{
    const AnimatorLayer* found = LayerAt(layer);
    return found && recorder_.mode() != AnimatorRecorderMode::Playback && found->inTransition();
}

bool Animator::HasState(int layer, std::int32_t stateHash) const
{
    // Checks the range itself instead of through LayerAt, so asking about a missing layer gives
    // false without a warning.
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].layer()->FindState(stateHash) >= 0;
}

// layer is both input and output: a negative value searches the layers from 0 up and comes back as
// the first one holding the state. Callers may index with layer and state only after a true
// result.
bool Animator::FindStateLayer(std::int32_t stateHash, int& layer, int& state) const
{
    if (layer >= 0) {
        if (!LayerAt(layer))
            return false;
        state = layers_[static_cast<std::size_t>(layer)].layer()->FindState(stateHash);
    } else {
        for (layer = 0; layer < layerCount(); ++layer)
            if ((state = layers_[static_cast<std::size_t>(layer)].layer()->FindState(stateHash)) >= 0)
                break;
    }
    // A search without a match leaves layer at layerCount(), for example 3 with three layers, so
    // the range test rejects it along with a negative state.
    if (layer < layerCount() && state >= 0)
        return true;
    Log::Warning("Animator '" + name() + "': no state of hash " + std::to_string(stateHash) + " to play", this);
    return false;
}

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime)
{
    int state = -1;
    if (FindStateLayer(stateHash, layer, state))
        layers_[static_cast<std::size_t>(layer)].Play(state, normalizedTime);
}

void Animator::CrossFade(std::int32_t stateHash, float normalizedDuration, int layer, float normalizedTimeOffset)
{
    int state = -1;
    if (!FindStateLayer(stateHash, layer, state))
        return;
    AnimatorLayer& playback = layers_[static_cast<std::size_t>(layer)];
    // The duration is a fraction of the target state's length, not of the current one's: 0.25 into
    // a 2 s state fades for 0.5 s.
    const float length = playback.layer()->states[static_cast<std::size_t>(state)].length;
    playback.CrossFade(state, normalizedDuration * length, normalizedTimeOffset);
}

void Animator::Advance(float deltaTime)
{
    // Catches a controller assigned to runtimeAnimatorController without SetController, and binds
    // it before any time passes on the old graph.
    if (runtimeAnimatorController.Get() != bound_)
        SetController(runtimeAnimatorController.Get());
    // A speed or delta that is not finite becomes a step of 0, so it cannot spoil layer times or
    // the transform.
    const float step = std::isfinite(speed) && std::isfinite(deltaTime) ? deltaTime * speed : 0.0f;
    // A paused controller (speed 0) holds its states: no time passes and nothing is taken.
    if (step != 0.0f && recorder_.mode() != AnimatorRecorderMode::Playback) {
        for (AnimatorLayer& layer : layers_)
            layer.Advance(step, parameters_);
        recorder_.Record(step, layers_);
    }
    // This block does not depend on the step, so at speed 0 pending changes are still dispatched
    // and OnStateUpdate still runs.
    if (recorder_.mode() != AnimatorRecorderMode::Playback) {
        // Behaviours may rebind the controller or destroy the animator; either ends the round.
        const AnimatorGraph* graph = graph_.get();
        // The return is taken only when the animator is going away and skips root motion and
        // matching. After a mere rebind the loop ends and the code below works on the new layers.
        for (int layer = 0; graph && graph_.get() == graph && layer < layerCount(); ++layer)
            if (!DispatchChanges(layer) ||
                (graph_.get() == graph && !CallPlaying(layer, &StateMachineBehaviour::OnStateUpdate)))
                return;
    }
    // Playback passes a step of 0, which gives no movement, no turn and zero velocities.
    ComputeRootMotion(recorder_.mode() == AnimatorRecorderMode::Playback ? 0.0f : step);
    AdvanceMatch();
    advanced_ = graph_ != nullptr;
}

// Derives the frame's movement from two parameters named by the base layer's state: forward as
// speed, angle as turn rate in radians per second. It only stores the results; AnimationPhase
// decides whether the transform takes them.
void Animator::ComputeRootMotion(float step)
{
    float forward = 0.0f;
    float angle = 0.0f;
    if (!layers_.empty()) {
        const AnimatorLayer& base = layers_.front();
        const auto read = [&](const AnimatorGraph::State* state, float& f, float& a) {
            f = state && state->forward >= 0 ? parameters_.FloatAt(state->forward) : 0.0f;
            a = state && state->angle >= 0 ? parameters_.FloatAt(state->angle) : 0.0f;
        };
        read(base.currentState(), forward, angle);
        // A fade blends both rates by its progress: forward 2 fading to 4 at 0.5 gives 3, which a
        // 0.1 s step turns into 0.3 units.
        if (base.inTransition()) {
            float nextForward = 0.0f;
            float nextAngle = 0.0f;
            read(base.nextState(), nextForward, nextAngle);
            const float t = base.transitionProgress();
            forward = Mathf::LerpUnclamped(forward, nextForward, t);
            angle = Mathf::LerpUnclamped(angle, nextAngle, t);
        }
    }
    Transform* t = transform();
    const Vector3 position = t ? t->position() : Vector3::zero;
    const Quaternion rotation = t ? t->rotation() : Quaternion::identity;
    const float turnDegrees = angle * step * Mathf::Rad2Deg;
    deltaRotation_ = Quaternion::AngleAxis(turnDegrees, Vector3::up);
    // The move follows the heading halfway through the turn, so a step that turns 90 degrees
    // travels along 45 degrees, as a curved path would, instead of leaving along the old heading.
    const Quaternion halfway = rotation * Quaternion::AngleAxis(turnDegrees * 0.5f, Vector3::up);
    deltaPosition_ = halfway * (Vector3::forward * (forward * step));
    rootPosition_ = position + deltaPosition_;
    rootRotation_ = rotation * deltaRotation_;
    // Velocities need a positive step: 0 would divide by zero, and a negative one, from a negative
    // speed, reports zero although the deltas above still run backwards.
    const bool moving = step > 0.0f;
    velocity_ = moving ? deltaPosition_ / step : Vector3::zero;
    angularVelocity_ = moving ? rotation * Vector3(0.0f, angle, 0.0f) : Vector3::zero;
}

void Animator::MatchTarget(const Vector3& matchPosition, const Quaternion& matchRotation, AvatarTarget target,
                           const MatchTargetWeightMask& weightMask, float startNormalizedTime,
                           float targetNormalizedTime)
{
    // Graphs ask again every frame: a match under way goes on, and one whose window is
    // already over is not started, or partial weights would move the object again at each
    // call after it completed.
    if (match_.active || (!layers_.empty() && layers_.front().current().normalizedTime >= targetNormalizedTime))
        return;
    match_ = {true, matchPosition, matchRotation, target, weightMask, startNormalizedTime, targetNormalizedTime};
}

// With completeMatch the object jumps to the weighted target at once; without it the match is
// dropped and the object stays where it is.
void Animator::InterruptMatchTarget(bool completeMatch)
{
    if (!match_.active)
        return;
    if (completeMatch)
        CompleteMatch();
    match_.active = false;
}

void Animator::AdvanceMatch()
{
    // The match is applied in a single move once the base layer's normalized time reaches the end
    // of the window; nothing is moved before that.
    if (match_.active && !layers_.empty() && layers_.front().current().normalizedTime >= match_.end) {
        CompleteMatch();
        match_.active = false;
    }
}

// Only Root and Body targets move the transform. For other targets this does nothing, and the
// callers still end the match.
void Animator::CompleteMatch()
{
    Transform* t = transform();
    if (!t || (match_.target != AvatarTarget::Root && match_.target != AvatarTarget::Body))
        return;
    const Vector3 from = t->position();
    const Vector3& w = match_.mask.positionXYZWeight;
    // Each axis has its own weight: from x 2 towards 6 with weight 0.5 gives 4, and weight 0
    // leaves the axis alone. The weights are not clamped here, so one above 1 overshoots the
    // target.
    const Vector3 to(Mathf::LerpUnclamped(from.x, match_.position.x, w.x),
                     Mathf::LerpUnclamped(from.y, match_.position.y, w.y),
                     Mathf::LerpUnclamped(from.z, match_.position.z, w.z));
    t->SetPositionAndRotation(to, Quaternion::Slerp(t->rotation(), match_.rotation, match_.mask.rotationWeight));
}

void Animator::StartPlayback()
{
    if (!recorder_.StartPlayback())
        Log::Warning("Animator '" + name() + "': nothing is recorded to play back", this);
}

// AnimationPhase sets inIKPass_ around each layer's callbacks; outside them the IK setters warn,
// naming the call, and change nothing.
bool Animator::TakeIK(const char* what) const
{
    if (inIKPass_)
        return true;
    Log::Warning("Animator '" + name() + "': " + what + " is taken only inside an IK pass (OnAnimatorIK); ignored", this);
    return false;
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position)
{
    if (TakeIK("SetIKPosition") && ValidGoal(goal))
        ik_[GoalIndex(goal)].position = position;
}

void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation)
{
    if (TakeIK("SetIKRotation") && ValidGoal(goal))
        ik_[GoalIndex(goal)].rotation = rotation;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight)
{
    if (TakeIK("SetIKPositionWeight") && ValidGoal(goal))
        ik_[GoalIndex(goal)].positionWeight = Mathf::Clamp01(weight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight)
{
    if (TakeIK("SetIKRotationWeight") && ValidGoal(goal))
        ik_[GoalIndex(goal)].rotationWeight = Mathf::Clamp01(weight);
}

void Animator::SetLookAtPosition(const Vector3& position)
{
    if (TakeIK("SetLookAtPosition"))
        lookAt_.position = position;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight)
{
    // The whole struct is rebuilt from the weights, so the position from an earlier
    // SetLookAtPosition is carried over explicitly.
    if (TakeIK("SetLookAtWeight"))
        lookAt_ = {lookAt_.position,         Mathf::Clamp01(weight),     Mathf::Clamp01(bodyWeight),
                   Mathf::Clamp01(headWeight), Mathf::Clamp01(eyesWeight), Mathf::Clamp01(clampWeight)};
}

// Reading goals is allowed outside an IK pass and gives the last values taken, since the passes do
// not reset them.
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].position; }
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].rotation; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].rotationWeight; }

} // namespace Engine
