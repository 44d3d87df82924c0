/*
 * Registers CatActionEquals with reflection under its fixed name; both actions are parameter
 * inputs, while `equals` is a plain bool.
 */
#include "behaviour/conditions/cat_conditions.h"
#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine::Condition;

    Class<CatActionEquals>("StateMachine.Condition.CatActionEquals")
        .Field("parameter", &CatActionEquals::parameter)
        .Field("value", &CatActionEquals::value)
        .Field("equals", &CatActionEquals::equals);
}
