/*
 * Registers Light with reflection as "Engine.Light", exposing colour, intensity and shadow
 * strength, then registers its handle type.
 */
#include "engine/core/handle_types.h"
#include "engine/reflection/registration.h"
#include "engine/rendering/light.h"

RTTR_REGISTRATION
{
    using namespace Engine;
    Reflection::Class<Light>("Engine.Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadowStrength", &Light::shadowStrength);
    HandleTypes::Register<Light>();
}
