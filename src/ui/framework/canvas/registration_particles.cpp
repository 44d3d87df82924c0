/*
 * Registers the two particle components by name during static initialisation; the renderer has no
 * reflected members, while the particle system exposes its two sorting settings.
 */
#include "engine/reflection/registration.h"
#include "ui/framework/canvas/ui_particle_system.h"
#include "ui/framework/canvas/ui_particle_system_renderer.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::UI::Canvas;
    Class<UIParticleSystemRenderer>("Qor.UI.Canvas.UIParticleSystemRenderer");
    Class<UIParticleSystem>("Qor.UI.Canvas.UIParticleSystem")
        .Field("includeChildren", &UIParticleSystem::includeChildren)
        .Field("offset", &UIParticleSystem::offset);
}
