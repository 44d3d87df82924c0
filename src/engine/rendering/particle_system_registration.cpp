/*
 * Describes the particle types to reflection, so that their listed fields and enum values can be
 * reached by text name. Each Enum call pairs names with values, and each Class call starts a chain
 * of Field calls that tie a name to a member pointer. The block ends by registering handle types
 * for ParticleSystem and ParticleSystemRenderer; the trail and texture sheet modules are described
 * but get no handle type here.
 */
#include "engine/reflection/registration.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/particle_system_renderer.h"
#include "engine/rendering/sprite.h"

// The body runs during static initialisation, so it must not rely on objects that other source
// files construct at start-up. The strings are separate from the C++ names: renaming a member
// leaves its string alone, while changing a string breaks any lookup by the old one.
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Enum<ParticleSystemSimulationSpace>("Engine.ParticleSystemSimulationSpace",
                                        {{"Local", ParticleSystemSimulationSpace::Local},
                                         {"World", ParticleSystemSimulationSpace::World},
                                         {"Custom", ParticleSystemSimulationSpace::Custom}});
    Class<ParticleTrailModule>("Engine.ParticleTrailModule")
        .Field("enabled", &ParticleTrailModule::enabled)
        .Field("lifetime", &ParticleTrailModule::lifetime);
    Enum<ParticleSystemAnimationMode>("Engine.ParticleSystemAnimationMode",
                                      {{"Grid", ParticleSystemAnimationMode::Grid},
                                       {"Sprites", ParticleSystemAnimationMode::Sprites}});
    Class<ParticleTextureSheetAnimationModule>("Engine.ParticleTextureSheetAnimationModule")
        .Field("enabled", &ParticleTextureSheetAnimationModule::enabled)
        .Field("mode", &ParticleTextureSheetAnimationModule::mode)
        .Field("sprites", &ParticleTextureSheetAnimationModule::sprites);
    Class<ParticleSystem>("Engine.ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("trails", &ParticleSystem::trails)
        .Field("textureSheetAnimation", &ParticleSystem::textureSheetAnimation);
    Class<ParticleSystemRenderer>("Engine.ParticleSystemRenderer")
        .Field("trailMaterial", &ParticleSystemRenderer::trailMaterial);

    HandleTypes::Register<ParticleSystem>();
    HandleTypes::Register<ParticleSystemRenderer>();
}
