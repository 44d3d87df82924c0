/*
 * Registers ReflectionType with the reflection system during static initialisation, pairing each
 * value with its name; a value added to the enum needs its own entry here to be known by name.
 */
#include "behaviour/attributes/reflection_type.h"
#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using StateMachine::ReflectionType;

    Enum<ReflectionType>("StateMachine.ReflectionType", {{"Fields", ReflectionType::Fields},
                                                         {"Properties", ReflectionType::Properties},
                                                         {"FieldsAndProperties", ReflectionType::FieldsAndProperties},
                                                         {"Methods", ReflectionType::Methods}});
}
