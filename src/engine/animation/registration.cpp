/*
 * Gives the animation enums, their values, and the animation classes with their listed fields text
 * names beside their C++ symbols, so that reflection can find them by name. The work sits in
 * RTTR's registration block, which runs by itself during static initialisation: nothing calls it
 * by hand, and it takes effect only in a program that links this object file. The entries build up
 * from small to large: the enums, then parameters, conditions, transitions and states, then state
 * machines, layers and the controller, and last the animator with its flags and avatar. The block
 * keeps no state of its own.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/avatar.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/reflection/registration.h"

// Each entry pairs a string with a symbol, and the two are independent: renaming a C++ member
// leaves its string as it was, and a new enum value or field is absent from this registration
// until a line is added here. Field receives a member pointer, so removing a listed member stops
// the build instead of failing at run time. The order of static initialisation across source files
// is unspecified, so the block must not depend on dynamically initialised globals elsewhere.
// StateMachineBehaviour is listed without fields because it declares only callbacks.
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Enum<AnimatorParameterType>("Engine.AnimatorParameterType", {{"Float", AnimatorParameterType::Float},
                                                                 {"Int", AnimatorParameterType::Int},
                                                                 {"Bool", AnimatorParameterType::Bool},
                                                                 {"Trigger", AnimatorParameterType::Trigger}});
    Enum<AnimatorConditionMode>("Engine.AnimatorConditionMode", {{"If", AnimatorConditionMode::If},
                                                                 {"IfNot", AnimatorConditionMode::IfNot},
                                                                 {"Greater", AnimatorConditionMode::Greater},
                                                                 {"Less", AnimatorConditionMode::Less},
                                                                 {"Equals", AnimatorConditionMode::Equals},
                                                                 {"NotEqual", AnimatorConditionMode::NotEqual}});
    Enum<AvatarIKGoal>("Engine.AvatarIKGoal", {{"LeftFoot", AvatarIKGoal::LeftFoot},
                                               {"RightFoot", AvatarIKGoal::RightFoot},
                                               {"LeftHand", AvatarIKGoal::LeftHand},
                                               {"RightHand", AvatarIKGoal::RightHand}});
    Enum<AvatarTarget>("Engine.AvatarTarget", {{"Root", AvatarTarget::Root},
                                               {"Body", AvatarTarget::Body},
                                               {"LeftFoot", AvatarTarget::LeftFoot},
                                               {"RightFoot", AvatarTarget::RightFoot},
                                               {"LeftHand", AvatarTarget::LeftHand},
                                               {"RightHand", AvatarTarget::RightHand}});
    Enum<AnimatorRecorderMode>("Engine.AnimatorRecorderMode", {{"Offline", AnimatorRecorderMode::Offline},
                                                               {"Playback", AnimatorRecorderMode::Playback},
                                                               {"Record", AnimatorRecorderMode::Record}});

    Class<AnimatorParameter>("Engine.AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
    Class<AnimatorCondition>("Engine.AnimatorCondition")
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
    Class<AnimatorTransition>("Engine.AnimatorTransition")
        .Field("destination", &AnimatorTransition::destination)
        .Field("exit", &AnimatorTransition::exit)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration);
    Class<AnimatorLocomotion>("Engine.AnimatorLocomotion")
        .Field("forward", &AnimatorLocomotion::forward)
        .Field("angle", &AnimatorLocomotion::angle);
    Class<AnimatorState>("Engine.AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("speed", &AnimatorState::speed)
        .Field("loop", &AnimatorState::loop)
        .Field("locomotion", &AnimatorState::locomotion)
        .Field("transitions", &AnimatorState::transitions)
        .Field("behaviours", &AnimatorState::behaviours);
    Class<StateMachineBehaviour>("Engine.StateMachineBehaviour");
    Class<AnimatorStateMachine>("Engine.AnimatorStateMachine")
        .Field("name", &AnimatorStateMachine::name)
        .Field("defaultState", &AnimatorStateMachine::defaultState)
        .Field("states", &AnimatorStateMachine::states)
        .Field("stateMachines", &AnimatorStateMachine::stateMachines)
        .Field("transitions", &AnimatorStateMachine::transitions)
        .Field("behaviours", &AnimatorStateMachine::behaviours);
    Class<AnimatorControllerLayer>("Engine.AnimatorControllerLayer")
        .Field("name", &AnimatorControllerLayer::name)
        .Field("defaultWeight", &AnimatorControllerLayer::defaultWeight)
        .Field("ikPass", &AnimatorControllerLayer::ikPass)
        .Field("defaultState", &AnimatorControllerLayer::defaultState)
        .Field("states", &AnimatorControllerLayer::states)
        .Field("stateMachines", &AnimatorControllerLayer::stateMachines);
    Class<AnimatorController>("Engine.AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);
    Class<AnimatorFlags>("Engine.AnimatorFlags")
        .Field("hasBoundPlayables", &AnimatorFlags::hasBoundPlayables)
        .Field("hasTransformHierarchy", &AnimatorFlags::hasTransformHierarchy)
        .Field("isOptimizable", &AnimatorFlags::isOptimizable)
        .Field("layersAffectMassCenter", &AnimatorFlags::layersAffectMassCenter);
    Class<Avatar>("Engine.Avatar").Field("isHuman", &Avatar::isHuman);
    Class<Animator>("Engine.Animator")
        .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
        .Field("avatar", &Animator::avatar)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("speed", &Animator::speed)
        .Field("flags", &Animator::flags);
}
