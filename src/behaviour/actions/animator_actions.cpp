/*
 * Carries out the animator actions: each reads its parameters and hands them to the animator found
 * when its state was entered. Entry looks up the component and, for the parameter actions, hashes
 * the parameter's name; the run patterns of the base classes then decide when DoWork is called.
 * MatchTarget has no DoWork and drives itself from entry and update. Work without an animator is
 * skipped silently, leaving stored results as they were.
 */
#include "behaviour/actions/animator_actions.h"

#include "behaviour/actions/scene_object_action.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"

namespace StateMachine::Action::EngineAnimator {

// The lookup is made at entry only, so an object parameter changed while the state lasts takes
// effect at the next entry.
void AnimatorAction::OnEnter()
{
    animator = EntryComponent<Engine::Animator>(*this, sceneObject, "", "Animator", kAddedInSameState);
}

void AnimatorParameterAction::OnEnter()
{
    // Must come first, since it may switch the action off; the name is then not read and the hash
    // keeps its former value.
    AnimatorAction::OnEnter();
    if (enabled)
        hash = Engine::Animator::StringToHash(Read(parameter));
}

// The value is read at every run, but the hash stays the one from entry: renaming the parameter
// during the state does not redirect the action.
void SetBool::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->SetBool(hash, Read(value));
}

void SetInt::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->SetInteger(hash, Read(value));
}

void SetTrigger::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->SetTrigger(hash);
}

void GetBool::DoWork()
{
    if (const Engine::Animator* controller = Controller())
        Write(store, controller->GetBool(hash));
}

void GetFloat::DoWork()
{
    if (const Engine::Animator* controller = Controller())
        Write(store, controller->GetFloat(hash));
}

void SetFloat::DoWork()
{
    Engine::Animator* controller = Controller();
    if (!controller)
        return;
    // This class has no hash from entry, so a name changed between two runs is followed at once.
    hash = Engine::Animator::StringToHash(Read(parameter));
    const float damping = Read(dampTime);
    // A damped call advances by one frame's step, so reaching the value takes repeated runs. With
    // a damping time of 0.2 and a frame of 0.02 seconds, each run passes 0.02 as the step; 0 or -1
    // sets the value directly.
    if (damping > 0.0f)
        controller->SetFloat(*hash, Read(value), damping, Engine::Time::deltaTime());
    else
        controller->SetFloat(*hash, Read(value));
}

void ResetTrigger::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->ResetTrigger(Read(parameter));
}

void SetLayerWeight::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->SetLayerWeight(Read(layer), Read(weight));
}

void GetPlayingState::DoWork()
{
    // The hash is stored as an int, the form in which Play reads one, so a state saved here can be
    // played again later.
    if (const Engine::Animator* controller = Controller())
        Write(store, static_cast<int>(controller->GetCurrentAnimatorStateInfo(Read(layer)).nameHash));
}

void Play::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->Play(static_cast<std::int32_t>(Read(hash)));
}

void CrossFade::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->CrossFade(Read(stateName), Read(transitionDuration), Read(layer));
}

void GetAvatar::DoWork()
{
    if (const Engine::Animator* controller = Controller())
        Write(store, controller->avatar.Get());
}

void SetAvatar::OnEnter()
{
    StandardAnimatorAction::OnEnter();
    // Tested after the base entry, which may have switched the action off. The cast gives null for
    // an empty parameter as well as for an object of another type, and either clears the avatar.
    if (Engine::Animator* controller = enabled ? Controller() : nullptr)
        controller->avatar = dynamic_cast<Engine::Avatar*>(Read(avatar));
}

void MatchTarget::OnEnter()
{
    AnimatorAction::OnEnter();
    if (enabled)
        Match();
}

void MatchTarget::OnUpdate() { Match(); }

// Reads every parameter again at each call, so a target that moves during the state is followed.
void MatchTarget::Match()
{
    Engine::Animator* controller = Controller();
    if (!controller)
        return;
    const Engine::MatchTargetWeightMask weights{Read(positionWeight), Read(rotationWeight)};
    controller->MatchTarget(Read(matchPosition), Engine::Quaternion::Euler(Read(matchRotation)), bodyPart, weights,
                            Read(startNormalizedTime), Read(targetNormalizedTime));
}

void InterruptMatchTarget::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->InterruptMatchTarget(Read(completeMatch));
}

void StartPlayback::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->StartPlayback();
}

void StopPlayback::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->StopPlayback();
}

void StartRecording::DoWork()
{
    if (Engine::Animator* controller = Controller())
        controller->StartRecording(Read(frameCount));
}

void StopRecording::DoWork()
{
    Engine::Animator* controller = Controller();
    if (!controller)
        return;
    // Stopped before the times are read, so that they describe the finished recording.
    controller->StopRecording();
    Write(recorderStartTime, controller->recorderStartTime());
    Write(recorderStopTime, controller->recorderStopTime());
}

} // namespace StateMachine::Action::EngineAnimator
