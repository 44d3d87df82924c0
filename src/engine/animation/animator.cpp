#include "engine/animation/animator.h"

#include "engine/animation/animation_phase.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

#include <cmath>

namespace Engine {
namespace {

std::size_t GoalIndex(AvatarIKGoal goal)
{
    const int index = static_cast<int>(goal);
    return index >= 0 && index < 4 ? static_cast<std::size_t>(index) : 0;
}

bool ValidGoal(AvatarIKGoal goal) { return static_cast<int>(goal) >= 0 && static_cast<int>(goal) < 4; }

} // namespace

void Animator::SetController(AnimatorController* controller)
{
    runtimeAnimatorController = controller;
    bound_ = controller;
    graph_ = controller ? std::make_unique<AnimatorGraph>(AnimatorGraph::Build(*controller)) : nullptr;
    parameters_.Bind(graph_.get(), this);
    layers_.assign(graph_ ? graph_->layers.size() : 0, AnimatorLayer{});
    for (std::size_t i = 0; i < layers_.size(); ++i)
        layers_[i].Bind(&graph_->layers[i]);
    match_ = Match{};
    advanced_ = false;
}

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
    if (LayerAt(layer) && std::isfinite(weight))
        layers_[static_cast<std::size_t>(layer)].weight = weight;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    const AnimatorLayer* found = LayerAt(layer);
    if (!found)
        return {};
    if (recorder_.mode() == AnimatorRecorderMode::Playback)
        if (const AnimatorStateInfo* shown = recorder_.PlaybackInfo(layer))
            return *shown;
    return found->current();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    const AnimatorLayer* found = LayerAt(layer);
    return found && recorder_.mode() != AnimatorRecorderMode::Playback ? found->next() : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const
{
    const AnimatorLayer* found = LayerAt(layer);
    return found && recorder_.mode() != AnimatorRecorderMode::Playback && found->inTransition();
}

bool Animator::HasState(int layer, std::int32_t stateHash) const
{
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].layer()->FindState(stateHash) >= 0;
}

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
    const float length = playback.layer()->states[static_cast<std::size_t>(state)].length;
    playback.CrossFade(state, normalizedDuration * length, normalizedTimeOffset);
}

void Animator::Advance(float deltaTime)
{
    if (runtimeAnimatorController.Get() != bound_)
        SetController(runtimeAnimatorController.Get());
    const float step = std::isfinite(speed) && std::isfinite(deltaTime) ? deltaTime * speed : 0.0f;
    // A paused controller (speed 0) holds its states: no time passes and nothing is taken.
    if (step != 0.0f && recorder_.mode() != AnimatorRecorderMode::Playback) {
        for (AnimatorLayer& layer : layers_)
            layer.Advance(step, parameters_);
        recorder_.Record(step, layers_);
    }
    ComputeRootMotion(recorder_.mode() == AnimatorRecorderMode::Playback ? 0.0f : step);
    AdvanceMatch();
    advanced_ = graph_ != nullptr;
}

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
    const Quaternion halfway = rotation * Quaternion::AngleAxis(turnDegrees * 0.5f, Vector3::up);
    deltaPosition_ = halfway * (Vector3::forward * (forward * step));
    rootPosition_ = position + deltaPosition_;
    rootRotation_ = rotation * deltaRotation_;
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
    if (match_.active && !layers_.empty() && layers_.front().current().normalizedTime >= match_.end) {
        CompleteMatch();
        match_.active = false;
    }
}

void Animator::CompleteMatch()
{
    Transform* t = transform();
    if (!t || (match_.target != AvatarTarget::Root && match_.target != AvatarTarget::Body))
        return;
    const Vector3 from = t->position();
    const Vector3& w = match_.mask.positionXYZWeight;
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
    if (TakeIK("SetLookAtWeight"))
        lookAt_ = {lookAt_.position,         Mathf::Clamp01(weight),     Mathf::Clamp01(bodyWeight),
                   Mathf::Clamp01(headWeight), Mathf::Clamp01(eyesWeight), Mathf::Clamp01(clampWeight)};
}

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].position; }
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].rotation; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].rotationWeight; }

} // namespace Engine
