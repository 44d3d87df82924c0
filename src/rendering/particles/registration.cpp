/*
 * Makes the two particle components known to reflection under string names.
 */
#include "engine/reflection/registration.h"
#include "rendering/particles/pauseable_particle_system.h"
#include "rendering/particles/scene_object_particle_renderer.h"

// The strings are independent of the C++ names: sceneObjectTemplate is registered as "template",
// so lookups must use that.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using Qor::Rendering::PauseableParticleSystem;
    using Qor::Rendering::SceneObjectParticleRenderer;
    Class<SceneObjectParticleRenderer>("Qor.Rendering.SceneObjectParticleRenderer")
        .Field("template", &SceneObjectParticleRenderer::sceneObjectTemplate)
        .Field("rotationAxis", &SceneObjectParticleRenderer::rotationAxis);
    Class<PauseableParticleSystem>("Qor.Rendering.PauseableParticleSystem");
}
