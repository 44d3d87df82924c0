#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_flags.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/animator_layer.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/animator_recorder.h"
#include "engine/animation/avatar.h"
#include "engine/animation/name_hash.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AvatarIKGoal : int { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarTarget : int { Root = 0, Body = 1, LeftFoot = 2, RightFoot = 3, LeftHand = 4, RightHand = 5 };

struct MatchTargetWeightMask {
    Vector3 positionXYZWeight = Vector3::one;
    float rotationWeight = 1.0f;
};

// Plays an animation controller on its object, a parametric model without a skeleton: the
// parameters, the layers' states and cross-fades, root motion from each state's locomotion
// stand-in, and the recorded IK goals, target matching and recording.
//
// Every frame's animation phase (animation_phase.h) advances each enabled animator by the
// scaled delta time times `speed` (0 pauses), then runs the root-motion pass, then an IK
// pass for every layer that asks for one. The root motion of a frame comes from the first
// layer (blended over a cross-fade): its state's "forward" parameter as units per second
// along the object's forward axis and "angle" as radians per second about its up axis; the
// translation follows the heading halfway through the turn. When an enabled component of
// the object takes root motion (its type overrides OnAnimatorMove), the pass hands it over
// through that hook and the component moves the object; otherwise the animator moves its
// transform when `applyRootMotion` is on.
//
// State behaviours (StateMachineBehaviour): the animator copies those of its controller when
// it binds it, and calls its copies, for each layer in order:
//   - after the layers advance, the frame's changes in the order they happened: a state that
//     begins gets, first, the exit of each sub-state machine it is not in that the state
//     before it was in (innermost first), then the enter of each machine it is in that the
//     state before was not in (outermost first), then its own state enter; a state that ends
//     gets its state exit. A cross-fade begins its next state at its start and ends the
//     previous one at its end; a cut begins the next and then ends the previous;
//   - then the update of the current state, and during a fade of the next one after it;
//   - in the root-motion pass, after the motion was applied or handed over, the move of
//     those states, in the same order;
//   - in each IK pass of a layer, after the components' OnAnimatorIK, their IK.
// A state callback reaches the state's own behaviours first, then those of the machines
// around it from the innermost out. The default state begins at the first advance.
//
// Names are addressed by their NameHash; the by-name calls hash and forward. A layer index
// out of range is warned about and reads as nothing.
class Animator : public Component {
    RTTR_ENABLE(Component)
public:
    Handle<AnimatorController> runtimeAnimatorController;
    Handle<Avatar> avatar;
    bool applyRootMotion = false;
    float speed = 1.0f;

    static std::int32_t StringToHash(std::string_view name) { return NameHash(name); }

    // Binds the controller: parameters at their defaults, layers at their default states.
    // The animator binds what the field holds when it wakes, and again at its next advance
    // when the field was changed directly.
    void SetController(AnimatorController* controller);
    AnimatorController* controller() const { return runtimeAnimatorController.Get(); }
    // Once it has a controller and has advanced with it.
    bool isInitialized() const { return graph_ != nullptr && advanced_; }

    AnimatorFlags flags;
    bool hasBoundPlayables() const { return flags.hasBoundPlayables; }
    bool hasTransformHierarchy() const { return flags.hasTransformHierarchy; }
    bool isOptimizable() const { return flags.isOptimizable; }
    bool layersAffectMassCenter() const { return flags.layersAffectMassCenter; }
    bool isHuman() const { return avatar && avatar->isHuman; }
    // Some state of the controller drives the locomotion stand-in.
    bool hasRootMotion() const;

    // Parameters.
    float GetFloat(std::int32_t hash) const { return parameters_.GetFloat(hash); }
    float GetFloat(std::string_view name) const { return parameters_.GetFloat(NameHash(name), name); }
    void SetFloat(std::int32_t hash, float value) { parameters_.SetFloat(hash, value); }
    void SetFloat(std::string_view name, float value) { parameters_.SetFloat(NameHash(name), value, name); }
    // Damped toward the value (see AnimatorParameters for the smoothing).
    void SetFloat(std::int32_t hash, float value, float dampTime, float deltaTime)
    {
        parameters_.SetFloat(hash, value, dampTime, deltaTime);
    }
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime)
    {
        parameters_.SetFloat(NameHash(name), value, dampTime, deltaTime, name);
    }
    int GetInteger(std::int32_t hash) const { return parameters_.GetInt(hash); }
    int GetInteger(std::string_view name) const { return parameters_.GetInt(NameHash(name), name); }
    void SetInteger(std::int32_t hash, int value) { parameters_.SetInt(hash, value); }
    void SetInteger(std::string_view name, int value) { parameters_.SetInt(NameHash(name), value, name); }
    bool GetBool(std::int32_t hash) const { return parameters_.GetBool(hash); }
    bool GetBool(std::string_view name) const { return parameters_.GetBool(NameHash(name), name); }
    void SetBool(std::int32_t hash, bool value) { parameters_.SetBool(hash, value); }
    void SetBool(std::string_view name, bool value) { parameters_.SetBool(NameHash(name), value, name); }
    // Set until a transition that tests it is taken, or until reset.
    void SetTrigger(std::int32_t hash) { parameters_.SetTrigger(hash, true); }
    void SetTrigger(std::string_view name) { parameters_.SetTrigger(NameHash(name), true, name); }
    void ResetTrigger(std::int32_t hash) { parameters_.SetTrigger(hash, false); }
    void ResetTrigger(std::string_view name) { parameters_.SetTrigger(NameHash(name), false, name); }
    int parameterCount() const { return graph_ ? static_cast<int>(graph_->parameters.size()) : 0; }

    // Layers and states.
    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const; // -1 when none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const; // zeros outside a cross-fade
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::int32_t stateHash) const;
    // At once, at the normalized time. Layer -1: the first layer with the state.
    void Play(std::int32_t stateHash, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f)
    {
        Play(NameHash(stateName), layer, normalizedTime);
    }
    // A cross-fade starting now, lasting `normalizedDuration` times the named state's length.
    void CrossFade(std::int32_t stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f)
    {
        CrossFade(NameHash(stateName), normalizedDuration, layer, normalizedTimeOffset);
    }

    // One step of the controller by deltaTime (before `speed`): layers, target matching,
    // recording, and the frame's root motion. The animation phase calls it every frame.
    void Advance(float deltaTime);

    // The last advance's root motion: the change of position (world) and rotation, and the
    // root's pose with it applied.
    const Vector3& deltaPosition() const { return deltaPosition_; }
    const Quaternion& deltaRotation() const { return deltaRotation_; }
    const Vector3& rootPosition() const { return rootPosition_; }
    const Quaternion& rootRotation() const { return rootRotation_; }
    const Vector3& velocity() const { return velocity_; } // of the root, units per second
    const Vector3& angularVelocity() const { return angularVelocity_; } // radians per second

    // Inverse kinematics: goals, weights and the look-at are taken only inside an IK pass
    // (OnAnimatorIK); set elsewhere they are ignored with a warning. The headless model keeps
    // what the last pass set, for its readers.
    bool inIKPass() const { return inIKPass_; }
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    void SetLookAtPosition(const Vector3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    struct LookAt {
        Vector3 position = Vector3::zero;
        float weight = 0.0f, bodyWeight = 0.0f, headWeight = 1.0f, eyesWeight = 0.0f, clampWeight = 0.5f;
    };
    const LookAt& lookAt() const { return lookAt_; }

    // Target matching: the body part is to reach the pose while the first layer's normalized
    // time runs from `startNormalizedTime` to `targetNormalizedTime`. Without bones only the
    // root and body have a pose here, the object's: when the match completes (that time
    // reached, or interrupted with completeMatch) the object moves to the target, by the
    // position weight per axis and the rotation weight. Other parts only record the match.
    // A request while a match is under way, or after its window's end, is ignored.
    void MatchTarget(const Vector3& matchPosition, const Quaternion& matchRotation, AvatarTarget target,
                     const MatchTargetWeightMask& weightMask, float startNormalizedTime,
                     float targetNormalizedTime = 1.0f);
    void InterruptMatchTarget(bool completeMatch = true);
    bool isMatchingTarget() const { return match_.active; }

    // Recording and playback (see AnimatorRecorder). Playback shows the recording in place
    // of the live layers, which hold still until it stops.
    void StartRecording(int frameCount) { recorder_.StartRecording(frameCount); }
    void StopRecording() { recorder_.StopRecording(); }
    void StartPlayback();
    void StopPlayback() { recorder_.StopPlayback(); }
    AnimatorRecorderMode recorderMode() const { return recorder_.mode(); }
    float recorderStartTime() const { return recorder_.startTime(); }
    float recorderStopTime() const { return recorder_.stopTime(); }
    float playbackTime() const { return recorder_.playbackTime(); }
    void SetPlaybackTime(float time) { recorder_.SetPlaybackTime(time); }

    // The animator's own copies of its controller's state behaviours: by layer, the states'
    // in order, then the sub-state machines'.
    std::vector<StateMachineBehaviour*> GetBehaviours() const;
    // The first copy of the type; null when none.
    template <class T>
    T* GetBehaviour() const
    {
        for (StateMachineBehaviour* behaviour : GetBehaviours())
            if (T* found = dynamic_cast<T*>(behaviour))
                return found;
        return nullptr;
    }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class AnimationPhase;
    using BehaviourCall = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
    void CopyBehaviours();
    void DestroyBehaviours();
    // False once the animator is gone.
    bool CallAll(const std::vector<Handle<StateMachineBehaviour>>& behaviours, BehaviourCall call,
                 const AnimatorStateInfo& info, int layer);
    bool CallState(int layer, int state, BehaviourCall call);
    bool CallPlaying(int layer, BehaviourCall call);
    bool DispatchChanges(int layer);
    void StateMoves();
    void StateIK(int layer);
    // The layer, or null after a warning.
    const AnimatorLayer* LayerAt(int layer) const;
    // A layer with the state (the given one, or the first with it with -1) and the state's
    // index there; false after a warning.
    bool FindStateLayer(std::int32_t stateHash, int& layer, int& state) const;
    bool TakeIK(const char* what) const;
    void AdvanceMatch();
    void CompleteMatch();
    void ComputeRootMotion(float deltaTime);

    struct IKGoal {
        Vector3 position = Vector3::zero;
        Quaternion rotation = Quaternion::identity;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct Match {
        bool active = false;
        Vector3 position = Vector3::zero;
        Quaternion rotation = Quaternion::identity;
        AvatarTarget target = AvatarTarget::Root;
        MatchTargetWeightMask mask;
        float start = 0.0f;
        float end = 1.0f;
    };

    std::unique_ptr<AnimatorGraph> graph_;
    std::unique_ptr<AnimatorGraph> retired_;
    const AnimatorController* bound_ = nullptr;
    AnimatorParameters parameters_;
    std::vector<AnimatorLayer> layers_;
    AnimatorRecorder recorder_;
    std::array<IKGoal, 4> ik_{};
    LookAt lookAt_;
    bool inIKPass_ = false;
    Match match_;
    bool tracked_ = false;
    bool advanced_ = false; // since the controller was bound
    Vector3 deltaPosition_ = Vector3::zero;
    Quaternion deltaRotation_ = Quaternion::identity;
    Vector3 rootPosition_ = Vector3::zero;
    Quaternion rootRotation_ = Quaternion::identity;
    Vector3 velocity_ = Vector3::zero;
    Vector3 angularVelocity_ = Vector3::zero;
};

} // namespace Engine
