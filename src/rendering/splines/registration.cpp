/*
 * Exposes the spline ribbon's authored settings to reflection under string names. The lower bound
 * on steps matches SampleCount, which raises smaller values to 2. The colour callback and the
 * built arrays are not registered, so code has to set the callback.
 */
#include "engine/reflection/registration.h"
#include "foundation/verifier/verify_attributes.h"
#include "rendering/splines/spline_renderer.h"

RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using Qor::AssetVerifier::Attributes::VerifyGreaterOrEqualAttribute;
    using Qor::Rendering::SplineRenderer;
    // Fewer than two steps are read as two at run time; the verifier refuses them.
    Class<SplineRenderer>("Qor.Rendering.SplineRenderer")
        .Field("steps", &SplineRenderer::steps, VerifyGreaterOrEqualAttribute(2.0f))
        .Field("width", &SplineRenderer::width)
        .Field("uvTiling", &SplineRenderer::uvTiling)
        .Field("fadeInDistance", &SplineRenderer::fadeInDistance)
        .Field("fadeOutDistance", &SplineRenderer::fadeOutDistance)
        .Field("points", &SplineRenderer::points)
        .Field("color", &SplineRenderer::color);
}
