#include "engine/reflection/registration.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/renderer.h"

RTTR_REGISTRATION
{
    using namespace Engine;
    using Engine::Reflection::Class;
    Class<Camera>("Engine.Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("cullingMask", &Camera::cullingMask);
    Class<Mesh>("Engine.Mesh");
    Class<MeshFilter>("Engine.MeshFilter").Field("sharedMesh", &MeshFilter::sharedMesh);
    Class<Renderer>("Engine.Renderer").Field("sortingOrder", &Renderer::sortingOrder);
    Class<MeshRenderer>("Engine.MeshRenderer");
    Class<ParticleSystem>("Engine.ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("emissionRate", &ParticleSystem::emissionRate);
}
