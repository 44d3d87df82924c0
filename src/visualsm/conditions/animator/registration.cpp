/*
 * Describes the animator behaviours and the values they carry to the reflection system, so that
 * they can be found by text name and their fields reached without their C++ types. The animator
 * parameter and trigger weight types are marked serializable, as they are the elements of the
 * lists that the parameter-setting and random-trigger behaviours hold. The base behaviours are
 * registered without fields, and their place in the hierarchy comes from the RTTR_ENABLE lines in
 * the class headers. The registration block is run by RTTR during static initialisation, so it
 * must not lean on other static objects being ready.
 */
#include "engine/reflection/registration.h"
#include "visualsm/conditions/animator/animator_parameter.h"
#include "visualsm/conditions/animator/audio/abstract_audio_behaviour.h"
#include "visualsm/conditions/animator/audio/play_audio.h"
#include "visualsm/conditions/animator/cycle_offset.h"
#include "visualsm/conditions/animator/random_trigger_behaviour.h"
#include "visualsm/conditions/animator/scene_object/abstract_scene_object_behaviour.h"
#include "visualsm/conditions/animator/scene_object/instantiate.h"
#include "visualsm/conditions/animator/set_animator_parameter.h"
#include "visualsm/conditions/animator/state_machine_behaviour_stub.h"
#include "visualsm/conditions/animator/state_machine_behaviour_wrapper.h"
#include "visualsm/conditions/animator/trigger_probability.h"

// The text names stand apart from the C++ ones: `AnimatorParameterKind` is registered as
// `AnimatorParameterType`, so renaming a C++ type or member leaves its text name alone, while
// editing a string changes what lookups by name must use. A field without a line here is unknown
// to reflection, as with `draw` in the random trigger and `audioInstance` in the sound behaviour.
// NonSerialized marks registered fields that are filled at run time, such as hashes, the weight
// total, the sub-state-machine flags and the latest copy. The enum lists names with their
// enumerators, whose values 1, 3, 4 and 9 have gaps, so they can't serve as list positions.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    namespace A = Qor::Animation::Animator;
    namespace B = Qor::Animation::Animator::StateMachineBehaviours;
    Enum<B::AnimatorParameterKind>("Qor.Animation.Animator.StateMachineBehaviours.AnimatorParameterType",
                                   {{"Float", B::AnimatorParameterKind::Float},
                                    {"Int", B::AnimatorParameterKind::Int},
                                    {"Bool", B::AnimatorParameterKind::Bool},
                                    {"Trigger", B::AnimatorParameterKind::Trigger}});
    Class<A::CycleOffset>("Qor.Animation.Animator.CycleOffset")
        .Field("offsetParameter", &A::CycleOffset::offsetParameter)
        .Field("offset", &A::CycleOffset::offset);
    Class<B::StateMachineBehaviourWrapper>("Qor.Animation.Animator.StateMachineBehaviours.StateMachineBehaviourWrapper");
    Class<B::AnimatorParameter>("Qor.Animation.Animator.StateMachineBehaviours.AnimatorParameter")
        .Serializable()
        .Field("name", &B::AnimatorParameter::name)
        .Field("type", &B::AnimatorParameter::type)
        .Field("altColor", &B::AnimatorParameter::altColor)
        .Field("enable", &B::AnimatorParameter::enable)
        .Field("intValue", &B::AnimatorParameter::intValue)
        .Field("floatValue", &B::AnimatorParameter::floatValue)
        .Field("hash", &B::AnimatorParameter::hash, NonSerialized)
        .Method("Hash", &B::AnimatorParameter::Hash);
    Class<B::TriggerProbability>("Qor.Animation.Animator.StateMachineBehaviours.TriggerProbability")
        .Serializable()
        .Field("name", &B::TriggerProbability::name)
        .Field("probabilityCoefficient", &B::TriggerProbability::probabilityCoefficient)
        .Field("hash", &B::TriggerProbability::hash, NonSerialized)
        .Method("Hash", &B::TriggerProbability::Hash);
    Class<B::SetAnimatorParameter>("Qor.Animation.Animator.StateMachineBehaviours.SetAnimatorParameter")
        .Field("onEnterParameters", &B::SetAnimatorParameter::onEnterParameters)
        .Field("onExitParameters", &B::SetAnimatorParameter::onExitParameters)
        .Field("log", &B::SetAnimatorParameter::log)
        .Field("logName", &B::SetAnimatorParameter::logName)
        .Field("isStateMachine", &B::SetAnimatorParameter::isStateMachine, NonSerialized);
    Class<B::RandomTriggerBehaviour>("Qor.Animation.Animator.StateMachineBehaviours.RandomTriggerBehaviour")
        .Field("possibleTriggers", &B::RandomTriggerBehaviour::possibleTriggers)
        .Field("log", &B::RandomTriggerBehaviour::log)
        .Field("logName", &B::RandomTriggerBehaviour::logName)
        .Field("totalCoefficient", &B::RandomTriggerBehaviour::totalCoefficient, NonSerialized)
        .Field("isStateMachine", &B::RandomTriggerBehaviour::isStateMachine, NonSerialized)
        .Method("GetProbability", &B::RandomTriggerBehaviour::GetProbability);
    Class<B::Audio::AbstractAudioBehaviour>("Qor.Animation.Animator.StateMachineBehaviours.Audio.AbstractAudioBehaviour");
    Class<B::Audio::PlayAudio>("Qor.Animation.Animator.StateMachineBehaviours.Audio.PlayAudio")
        .Field("audio", &B::Audio::PlayAudio::audio)
        .Field("useAnimatorPosition", &B::Audio::PlayAudio::useAnimatorPosition)
        .Field("stopOnExit", &B::Audio::PlayAudio::stopOnExit);
    Class<B::SceneObject::AbstractSceneObjectBehaviour>(
        "Qor.Animation.Animator.StateMachineBehaviours.SceneObject.AbstractSceneObjectBehaviour");
    Class<B::SceneObject::Instantiate>("Qor.Animation.Animator.StateMachineBehaviours.SceneObject.Instantiate")
        .Field("sceneObject", &B::SceneObject::Instantiate::sceneObject)
        .Field("useLimb", &B::SceneObject::Instantiate::useLimb)
        .Field("limb", &B::SceneObject::Instantiate::limb)
        .Field("usePool", &B::SceneObject::Instantiate::usePool)
        .Field("parentToAnimator", &B::SceneObject::Instantiate::parentToAnimator)
        .Field("useAnimatorPosition", &B::SceneObject::Instantiate::useAnimatorPosition)
        .Field("useAnimatorRotation", &B::SceneObject::Instantiate::useAnimatorRotation)
        .Field("instance", &B::SceneObject::Instantiate::instance, NonSerialized);
    Class<B::StateMachineBehaviourStub>("Qor.Animation.Animator.StateMachineBehaviours.StateMachineBehaviourStub");
}
