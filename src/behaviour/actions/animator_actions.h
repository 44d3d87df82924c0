#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/string_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/animation/animator.h"

#include <cstdint>
#include <optional>

// Actions on the animation controller (the Animator component) of a scene object: its
// parameters, layers and states, target matching, and recording and playback.
namespace StateMachine::Action::EngineAnimator {

// The base of every action on an object's animator. Its entry switches the action off with a
// warning when the object parameter holds nothing or the object has no animator, and keeps
// the animator found; the run patterns above it then do nothing.
class AnimatorAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<Engine::Animator> animator; // found at the last entry

    void OnEnter() override;

protected:
    // The animator found at entry; null before it and once it is gone.
    Engine::Animator* Controller() const { return animator.Get(); }
};

class StandardAnimatorAction : public StandardOf<AnimatorAction> {
    RTTR_ENABLE(AnimatorAction)
};
class OnceUnfinishedAnimatorAction : public OnceUnfinishedOf<AnimatorAction> {
    RTTR_ENABLE(AnimatorAction)
};

// An action on one controller parameter, addressed by the hash of its name taken at entry.
class AnimatorParameterAction : public AnimatorAction {
    RTTR_ENABLE(AnimatorAction)
public:
    Engine::Handle<StringParameter> parameter;
    std::int32_t hash = 0; // of `parameter`, at the last entry

    void OnEnter() override;
};

class StandardAnimatorParameterAction : public StandardOf<AnimatorParameterAction> {
    RTTR_ENABLE(AnimatorParameterAction)
};

class SetBool final : public StandardAnimatorParameterAction {
    RTTR_ENABLE(StandardAnimatorParameterAction)
public:
    Engine::Handle<BoolParameter> value;

protected:
    void DoWork() override;
};

class SetInt final : public StandardAnimatorParameterAction {
    RTTR_ENABLE(StandardAnimatorParameterAction)
public:
    Engine::Handle<IntParameter> value;

protected:
    void DoWork() override;
};

// With `everyFrame` the trigger is set again at every update, so the controller finds it
// set for as long as the state lasts, even after a transition has taken it.
class SetTrigger final : public StandardAnimatorParameterAction {
    RTTR_ENABLE(StandardAnimatorParameterAction)

protected:
    void DoWork() override;
};

class GetBool final : public StandardAnimatorParameterAction {
    RTTR_ENABLE(StandardAnimatorParameterAction)
public:
    Engine::Handle<BoolParameter> store;

protected:
    void DoWork() override;
};

class GetFloat final : public StandardAnimatorParameterAction {
    RTTR_ENABLE(StandardAnimatorParameterAction)
public:
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override;
};

// The float parameter set to `value`, hashed anew at every run. With a positive `dampTime`
// it moves toward `value` with that damping time, the last frame's (scaled) duration being
// the step; otherwise it is set at once.
class SetFloat final : public StandardAnimatorAction {
    RTTR_ENABLE(StandardAnimatorAction)
public:
    Engine::Handle<StringParameter> parameter;
    Engine::Handle<FloatParameter> dampTime;
    Engine::Handle<FloatParameter> value;
    std::optional<std::int32_t> hash; // of `parameter`, at the last run

protected:
    void DoWork() override;
};

// Clears the trigger on entry, then stays unfinished.
class ResetTrigger final : public OnceUnfinishedAnimatorAction {
    RTTR_ENABLE(OnceUnfinishedAnimatorAction)
public:
    Engine::Handle<StringParameter> parameter;

protected:
    void DoWork() override;
};

class SetLayerWeight final : public StandardAnimatorAction {
    RTTR_ENABLE(StandardAnimatorAction)
public:
    Engine::Handle<IntParameter> layer;
    Engine::Handle<FloatParameter> weight;

protected:
    void DoWork() override;
};

// `store` = the name hash of the state playing in `layer`.
class GetPlayingState final : public StandardAnimatorAction {
    RTTR_ENABLE(StandardAnimatorAction)
public:
    Engine::Handle<IntParameter> layer;
    Engine::Handle<IntParameter> store;

protected:
    void DoWork() override;
};

// Plays the state of that name hash at once, in the first layer that has it.
class Play final : public StandardAnimatorAction {
    RTTR_ENABLE(StandardAnimatorAction)
public:
    Engine::Handle<IntParameter> hash;

protected:
    void DoWork() override;
};

// A cross-fade to the named state of `layer`, lasting `transitionDuration` times the state's
// length.
class CrossFade final : public StandardAnimatorAction {
    RTTR_ENABLE(StandardAnimatorAction)
public:
    Engine::Handle<StringParameter> stateName;
    Engine::Handle<FloatParameter> transitionDuration;
    Engine::Handle<IntParameter> layer;

protected:
    void DoWork() override;
};

class GetAvatar final : public StandardAnimatorAction {
    RTTR_ENABLE(StandardAnimatorAction)
public:
    Engine::Handle<ObjectParameter> store;

protected:
    void DoWork() override;
};

// Sets the avatar on entry only: `everyFrame` just keeps the action unfinished. An object
// that is no avatar clears it.
class SetAvatar final : public StandardAnimatorAction {
    RTTR_ENABLE(StandardAnimatorAction)
public:
    Engine::Handle<ObjectParameter> avatar;

    void OnEnter() override;

protected:
    void DoWork() override {}
};

// Asks the controller, on entry and at every update (never finishing), to bring `bodyPart`
// to `matchPosition` and the rotation of the Euler angles `matchRotation` while the first
// layer's normalized time runs through the window; position weights per axis.
class MatchTarget final : public AnimatorAction {
    RTTR_ENABLE(AnimatorAction)
public:
    Engine::AvatarTarget bodyPart = Engine::AvatarTarget::Root;
    Engine::Handle<Vector3Parameter> matchPosition;
    Engine::Handle<Vector3Parameter> matchRotation;
    Engine::Handle<Vector3Parameter> positionWeight;
    Engine::Handle<FloatParameter> rotationWeight;
    Engine::Handle<FloatParameter> startNormalizedTime;
    Engine::Handle<FloatParameter> targetNormalizedTime;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Match();
};

// Stops target matching on entry; with `completeMatch` the body part jumps to the target.
class InterruptMatchTarget final : public OnceUnfinishedAnimatorAction {
    RTTR_ENABLE(OnceUnfinishedAnimatorAction)
public:
    Engine::Handle<BoolParameter> completeMatch;

protected:
    void DoWork() override;
};

class StartPlayback final : public OnceUnfinishedAnimatorAction {
    RTTR_ENABLE(OnceUnfinishedAnimatorAction)

protected:
    void DoWork() override;
};

class StopPlayback final : public OnceUnfinishedAnimatorAction {
    RTTR_ENABLE(OnceUnfinishedAnimatorAction)

protected:
    void DoWork() override;
};

// Starts recording, keeping at most `frameCount` frames.
class StartRecording final : public OnceUnfinishedAnimatorAction {
    RTTR_ENABLE(OnceUnfinishedAnimatorAction)
public:
    Engine::Handle<IntParameter> frameCount;

protected:
    void DoWork() override;
};

// Stops recording and writes the recording's start and stop times (-1 when nothing was kept).
class StopRecording final : public OnceUnfinishedAnimatorAction {
    RTTR_ENABLE(OnceUnfinishedAnimatorAction)
public:
    Engine::Handle<FloatParameter> recorderStartTime;
    Engine::Handle<FloatParameter> recorderStopTime;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action::EngineAnimator
