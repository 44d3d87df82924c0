/*
 * Describes the trail renderers to reflection, so that their settings can be reached by name and
 * checked by the verifier. The fields common to both kinds are registered once per template
 * instantiation, and the concrete renderers add only what they declare themselves. Run-time state
 * such as the active trail, the sheet frame and the meshes is left out.
 */
#include "engine/reflection/registration.h"
#include "foundation/verifier/verify_attributes.h"
#include "rendering/trails/advanced_trail_renderer.h"
#include "rendering/trails/extended_trail_renderer.h"
#include "rendering/trails/pool_extended_trail_renderer.h"

namespace {

// T is a TrailRenderer instantiation, and each one is a separate type with its own member
// pointers, hence the template. The bound on time is strict because Build divides a section's age
// by it, and the one on fps because Awake takes 1 / fps; tile counts may equal 1, which makes the
// whole texture one frame. AdvancedTrailRenderer has castShadows and useLightProbes here too, but
// sets both to true on its mesh renderer whatever they hold.
template <class T>
void RegisterTrailRenderer(const char* name)
{
    using Engine::Reflection::Class;
    using Qor::AssetVerifier::Attributes::VerifyGreaterAttribute;
    using Qor::AssetVerifier::Attributes::VerifyGreaterOrEqualAttribute;
    // Values that would divide by zero are refused by the verifier; at run time they are
    // read as the nearest sound value.
    Class<T>(name)
        .Field("material", &T::material)
        .Field("loop", &T::loop)
        .Field("startWidth", &T::startWidth)
        .Field("endWidth", &T::endWidth)
        .Field("useCurvedWidth", &T::useCurvedWidth)
        .Field("width", &T::width)
        .Field("time", &T::time, VerifyGreaterAttribute(0.0f))
        .Field("minVertexDistance", &T::minVertexDistance)
        .Field("castShadows", &T::castShadows)
        .Field("receivesShadows", &T::receivesShadows)
        .Field("useLightProbes", &T::useLightProbes)
        .Field("lightProbeAnchor", &T::lightProbeAnchor)
        .Field("paused", &T::paused)
        .Field("keepWidth", &T::keepWidth)
        .Field("gradient", &T::gradient)
        .Field("updateType", &T::updateType)
        .Field("uvLengthScale", &T::uvLengthScale)
        .Field("animatedUVs", &T::animatedUVs)
        .Field("useTextureSheet", &T::useTextureSheet)
        .Field("tileX", &T::tileX, VerifyGreaterOrEqualAttribute(1.0f))
        .Field("tileY", &T::tileY, VerifyGreaterOrEqualAttribute(1.0f))
        .Field("fps", &T::fps, VerifyGreaterAttribute(0.0f))
        .Field("emit", &T::emit)
        .Method("OnReturnedToPool", &T::OnReturnedToPool);
}

} // namespace

// Both instantiations need their own name, as they are the bases that the concrete renderers name
// in RTTR_ENABLE. A new section type needs another RegisterTrailRenderer call here.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using namespace Qor::Rendering;
    Engine::Reflection::Enum<TrailUpdateType>("Qor.Rendering.TrailUpdateType",
                                              {{"Update", TrailUpdateType::Update},
                                               {"FixedUpdate", TrailUpdateType::FixedUpdate},
                                               {"LateUpdate", TrailUpdateType::LateUpdate}});
    RegisterTrailRenderer<TrailRenderer<ExtendedTrailSection>>(
        "Qor.Rendering.TrailRenderer.Extended");
    RegisterTrailRenderer<TrailRenderer<AdvancedTrailSection>>(
        "Qor.Rendering.TrailRenderer.Advanced");
    Class<ExtendedTrailRenderer>("Qor.Rendering.ExtendedTrailRenderer")
        .Field("targetCamera", &ExtendedTrailRenderer::targetCamera)
        .Field("faces", &ExtendedTrailRenderer::faces)
        .Field("alwaysFaces", &ExtendedTrailRenderer::alwaysFaces);
    Class<AdvancedTrailRenderer>("Qor.Rendering.AdvancedTrailRenderer");
    Class<Qor::PoolExtendedTrailRenderer>("Qor.PoolExtendedTrailRenderer")
        .Field("timeOut", &Qor::PoolExtendedTrailRenderer::timeOut)
        .Field("root", &Qor::PoolExtendedTrailRenderer::root);
}
