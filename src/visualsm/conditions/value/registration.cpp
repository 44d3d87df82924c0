/*
 * Registers the integer and text conditions with reflection at static initialisation, under the
 * Math and String groups.
 */
#include "visualsm/conditions/value/value_conditions.h"
#include "engine/reflection/registration.h"

// Each class exposes its operands together with the bool its test result is compared to, so an
// inverted test such as endsWith = false is just a field value and needs no class of its own. No
// field is NonSerialized, as these conditions keep no run-time state.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    namespace Cm = Qor::StateMachine::Conditions::Math;
    namespace Ct = Qor::StateMachine::Conditions::String;
    Class<Cm::IsPowerOfTwo>("Qor.StateMachine.Conditions.Math.IsPowerOfTwo")
        .Field("value", &Cm::IsPowerOfTwo::value)
        .Field("isPowerOfTwo", &Cm::IsPowerOfTwo::isPowerOfTwo);
    Class<Ct::Contains>("Qor.StateMachine.Conditions.String.Contains")
        .Field("string", &Ct::Contains::string)
        .Field("value", &Ct::Contains::value)
        .Field("contains", &Ct::Contains::contains);
    Class<Ct::EndsWith>("Qor.StateMachine.Conditions.String.EndsWith")
        .Field("string", &Ct::EndsWith::string)
        .Field("value", &Ct::EndsWith::value)
        .Field("endsWith", &Ct::EndsWith::endsWith);
    Class<Ct::IsNullOrEmpty>("Qor.StateMachine.Conditions.String.IsNullOrEmpty")
        .Field("string", &Ct::IsNullOrEmpty::string)
        .Field("isNullOrEmpty", &Ct::IsNullOrEmpty::isNullOrEmpty);
    Class<Ct::StartsWith>("Qor.StateMachine.Conditions.String.StartsWith")
        .Field("string", &Ct::StartsWith::string)
        .Field("value", &Ct::StartsWith::value)
        .Field("startsWith", &Ct::StartsWith::startsWith);
}
