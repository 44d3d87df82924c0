#include "engine/reflection/registration.h"
#include "rendering/extended_trail_renderer.h"
#include "rendering/pool_extended_trail_renderer.h"

RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    Class<Qor::Rendering::ExtendedTrailRenderer>("Qor.Rendering.ExtendedTrailRenderer")
        .Field("loop", &Qor::Rendering::ExtendedTrailRenderer::loop)
        .Field("time", &Qor::Rendering::ExtendedTrailRenderer::time);
    Class<Qor::PoolExtendedTrailRenderer>("Qor.PoolExtendedTrailRenderer")
        .Field("timeOut", &Qor::PoolExtendedTrailRenderer::timeOut)
        .Field("root", &Qor::PoolExtendedTrailRenderer::root);
}
