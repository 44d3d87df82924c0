/*
 * Registers Threading with the reflection under the name "Qor.Threading" during static
 * initialization.
 */
#include "engine/reflection/registration.h"
#include "foundation/threading/threading.h"

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Qor::Threading>("Qor.Threading");
}
