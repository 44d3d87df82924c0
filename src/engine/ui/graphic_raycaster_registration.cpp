/*
 * Registers the ray caster with reflection as "Engine.GraphicRaycaster", with no properties.
 */
#include "engine/reflection/registration.h"
#include "engine/ui/graphic_raycaster.h"

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Engine::GraphicRaycaster>("Engine.GraphicRaycaster");
}
