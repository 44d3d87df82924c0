/*
 * Registers the animator actions with the reflection system from a static initializer, giving each
 * class the fixed text name and field names by which it is known at run time. The shared bases
 * come first and carry common fields such as sceneObject and parameter; the concrete actions then
 * add their own inputs and outputs. WithValue and WithStore serve the actions that register a
 * single field called value or store. The found animator and the parameter hashes are marked
 * NonSerialized, whereas Play registers its hash as an ordinary field. The names are plain
 * strings, so renaming a C++ class or member does not change them.
 */
#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/animator_actions.h"
#include "behaviour/actions/animator_ik_actions.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using StateMachine::Action::MemberOf;
// Only this family's names: several repeat names of other families (SetBool, Play, ...).
using namespace StateMachine::Action::EngineAnimator;

// T has to be written out at the call, because it appears in no function argument and cannot be
// deduced. The type of the field is taken from T itself, so one helper serves GetBool, GetFloat
// and GetAvatar even where their store members differ in type. An action with a second field does
// not fit: GetPlayingState has a layer beside its store and is therefore registered in full
// further down.
template <class T>
void WithStore(std::string_view name)
{
    // If store is declared in a base of T, &T::store has the type of a pointer to a member of that
    // base, not of T. MemberOf is therefore told T explicitly, as it is for the everyFrame fields
    // below.
    Class<T>(name).Field("store", MemberOf<T>(&T::store));
}

// The counterpart for an action with one input, such as SetBool or SetIKPositionWeight. The name
// passed in must be the full dotted one with its EngineAnimator part: the audio family registers a
// Play of its own as StateMachine.Action.Play, and without that part the two would share a name.
template <class T>
void WithValue(std::string_view name)
{
    // The key is the literal word and does not follow the member, so WithValue<SetInt> yields the
    // class name plus one field "value". Data that names the field has to use the same word.
    Class<T>(name).Field("value", MemberOf<T>(&T::value));
}

} // namespace

// The limb goals and avatar targets of the plain fields are registered by name with the
// animator, so graph files write them as text.
RTTR_REGISTRATION
{
    Class<AnimatorAction>("StateMachine.Action.EngineAnimator.AnimatorAction")
        .Field("sceneObject", &AnimatorAction::sceneObject)
        .Field("animator", &AnimatorAction::animator, NonSerialized);
    Class<StandardAnimatorAction>("StateMachine.Action.EngineAnimator.StandardAnimatorAction")
        .Field("everyFrame", MemberOf<StandardAnimatorAction>(&StandardAnimatorAction::everyFrame));
    Class<OnceUnfinishedAnimatorAction>("StateMachine.Action.EngineAnimator.OnceUnfinishedAnimatorAction");
    Class<AnimatorParameterAction>("StateMachine.Action.EngineAnimator.AnimatorParameterAction")
        .Field("parameter", &AnimatorParameterAction::parameter)
        .Field("hash", &AnimatorParameterAction::hash, NonSerialized);
    Class<StandardAnimatorParameterAction>("StateMachine.Action.EngineAnimator.StandardAnimatorParameterAction")
        .Field("everyFrame", MemberOf<StandardAnimatorParameterAction>(&StandardAnimatorParameterAction::everyFrame));
    Class<AnimatorIKAction>("StateMachine.Action.EngineAnimator.AnimatorIKAction");
    Class<AnimatorGoalAction>("StateMachine.Action.EngineAnimator.AnimatorGoalAction")
        .Field("goal", &AnimatorGoalAction::goal);

    // Parameters.
    WithValue<SetBool>("StateMachine.Action.EngineAnimator.SetBool");
    WithValue<SetInt>("StateMachine.Action.EngineAnimator.SetInt");
    Class<SetFloat>("StateMachine.Action.EngineAnimator.SetFloat")
        .Field("parameter", &SetFloat::parameter)
        .Field("dampTime", &SetFloat::dampTime)
        .Field("value", &SetFloat::value)
        .Field("hash", &SetFloat::hash, NonSerialized);
    Class<SetTrigger>("StateMachine.Action.EngineAnimator.SetTrigger");
    Class<ResetTrigger>("StateMachine.Action.EngineAnimator.ResetTrigger").Field("parameter", &ResetTrigger::parameter);
    WithStore<GetBool>("StateMachine.Action.EngineAnimator.GetBool");
    WithStore<GetFloat>("StateMachine.Action.EngineAnimator.GetFloat");

    // Layers and states.
    Class<SetLayerWeight>("StateMachine.Action.EngineAnimator.SetLayerWeight")
        .Field("layer", &SetLayerWeight::layer)
        .Field("weight", &SetLayerWeight::weight);
    Class<GetPlayingState>("StateMachine.Action.EngineAnimator.GetPlayingState")
        .Field("layer", &GetPlayingState::layer)
        .Field("store", &GetPlayingState::store);
    Class<Play>("StateMachine.Action.EngineAnimator.Play").Field("hash", &Play::hash);
    Class<CrossFade>("StateMachine.Action.EngineAnimator.CrossFade")
        .Field("stateName", &CrossFade::stateName)
        .Field("transitionDuration", &CrossFade::transitionDuration)
        .Field("layer", &CrossFade::layer);
    WithStore<GetAvatar>("StateMachine.Action.EngineAnimator.GetAvatar");
    Class<SetAvatar>("StateMachine.Action.EngineAnimator.SetAvatar").Field("avatar", &SetAvatar::avatar);

    // Target matching, recording and playback.
    Class<MatchTarget>("StateMachine.Action.EngineAnimator.MatchTarget")
        .Field("bodyPart", &MatchTarget::bodyPart)
        .Field("matchPosition", &MatchTarget::matchPosition)
        .Field("matchRotation", &MatchTarget::matchRotation)
        .Field("positionWeight", &MatchTarget::positionWeight)
        .Field("rotationWeight", &MatchTarget::rotationWeight)
        .Field("startNormalizedTime", &MatchTarget::startNormalizedTime)
        .Field("targetNormalizedTime", &MatchTarget::targetNormalizedTime);
    Class<InterruptMatchTarget>("StateMachine.Action.EngineAnimator.InterruptMatchTarget")
        .Field("completeMatch", &InterruptMatchTarget::completeMatch);
    Class<StartPlayback>("StateMachine.Action.EngineAnimator.StartPlayback");
    Class<StopPlayback>("StateMachine.Action.EngineAnimator.StopPlayback");
    Class<StartRecording>("StateMachine.Action.EngineAnimator.StartRecording")
        .Field("frameCount", &StartRecording::frameCount);
    Class<StopRecording>("StateMachine.Action.EngineAnimator.StopRecording")
        .Field("recorderStartTime", &StopRecording::recorderStartTime)
        .Field("recorderStopTime", &StopRecording::recorderStopTime);

    // The IK pass.
    Class<SetIKPosition>("StateMachine.Action.EngineAnimator.SetIKPosition")
        .Field("position", &SetIKPosition::position)
        .Field("target", &SetIKPosition::target);
    WithValue<SetIKPositionWeight>("StateMachine.Action.EngineAnimator.SetIKPositionWeight");
    Class<SetIKRotation>("StateMachine.Action.EngineAnimator.SetIKRotation").Field("euler", &SetIKRotation::euler);
    WithValue<SetIKRotationWeight>("StateMachine.Action.EngineAnimator.SetIKRotationWeight");
    Class<SetLookAtPosition>("StateMachine.Action.EngineAnimator.SetLookAtPosition")
        .Field("position", &SetLookAtPosition::position)
        .Field("target", &SetLookAtPosition::target);
    Class<SetLookAtWeight>("StateMachine.Action.EngineAnimator.SetLookAtWeight")
        .Field("weight", &SetLookAtWeight::weight)
        .Field("bodyWeight", &SetLookAtWeight::bodyWeight)
        .Field("headWeight", &SetLookAtWeight::headWeight)
        .Field("eyesWeight", &SetLookAtWeight::eyesWeight)
        .Field("clampWeight", &SetLookAtWeight::clampWeight);
}
