/*
 * Registers the animator conditions with reflection, binding each class and its members to fixed
 * strings. The authored inputs are plain fields, while the animator each condition looks up in
 * OnEnter is marked NonSerialized. The strings are independent of the C++ names, so renaming a
 * member leaves its registered name as it was.
 */
#include "behaviour/conditions/animator_conditions.h"
#include "engine/reflection/registration.h"

// RTTR runs this block during static initialisation, before main. The EngineAnimator part of each
// name matters, because the C++ names GetBool, GetFloat and GetInt also exist directly in
// StateMachine::Condition for tests of plain parameters. GetLayerWeight registers its object input
// as "sceneObject", where the other five use "target".
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine::Condition::EngineAnimator;

    // The animator found at entry is state of the copy, not authored.
    Class<GetBool>("StateMachine.Condition.EngineAnimator.GetBool")
        .Field("target", &GetBool::target)
        .Field("parameter", &GetBool::parameter)
        .Field("equals", &GetBool::equals)
        .Field("animator", &GetBool::animator, NonSerialized);
    Class<GetFloat>("StateMachine.Condition.EngineAnimator.GetFloat")
        .Field("target", &GetFloat::target)
        .Field("parameter", &GetFloat::parameter)
        .Field("comparer", &GetFloat::comparer)
        .Field("value", &GetFloat::value)
        .Field("animator", &GetFloat::animator, NonSerialized);
    Class<GetInt>("StateMachine.Condition.EngineAnimator.GetInt")
        .Field("target", &GetInt::target)
        .Field("parameter", &GetInt::parameter)
        .Field("comparer", &GetInt::comparer)
        .Field("value", &GetInt::value)
        .Field("animator", &GetInt::animator, NonSerialized);
    Class<GetLayerWeight>("StateMachine.Condition.EngineAnimator.GetLayerWeight")
        .Field("sceneObject", &GetLayerWeight::sceneObject)
        .Field("layer", &GetLayerWeight::layer)
        .Field("comparer", &GetLayerWeight::comparer)
        .Field("value", &GetLayerWeight::value)
        .Field("animator", &GetLayerWeight::animator, NonSerialized);
    Class<IsInTransition>("StateMachine.Condition.EngineAnimator.IsInTransition")
        .Field("target", &IsInTransition::target)
        .Field("layer", &IsInTransition::layer)
        .Field("equals", &IsInTransition::equals)
        .Field("animator", &IsInTransition::animator, NonSerialized);
    Class<IsName>("StateMachine.Condition.EngineAnimator.IsName")
        .Field("target", &IsName::target)
        .Field("layer", &IsName::layer)
        .Field("state", &IsName::state)
        .Field("equals", &IsName::equals)
        .Field("animator", &IsName::animator, NonSerialized);
}
