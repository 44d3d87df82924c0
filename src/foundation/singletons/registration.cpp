/*
 * Registers CachedComponent with the reflection under the name "Qor.CachedComponent" during static
 * initialization.
 */
#include "engine/reflection/registration.h"
#include "foundation/singletons/cached_component.h"

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Qor::CachedComponent>("Qor.CachedComponent");
}
