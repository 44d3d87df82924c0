/*
 * Registers the orientation component with reflection by name during static initialization.
 */
#include "device/platform/fix_kindle_fire_orientation.h"
#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Qor::Platform::FixKindleFireOrientation>("Qor.Platform.FixKindleFireOrientation");
}
