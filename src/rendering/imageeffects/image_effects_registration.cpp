/*
 * Registers the blur, pixelation and motion blur components with the reflection system, along with
 * their tunable fields and one callback method; the block runs during static initialization.
 */
#include "engine/reflection/registration.h"
#include "rendering/imageeffects/blur_image_effect.h"
#include "rendering/imageeffects/pixelation_image_effect.h"
#include "rendering/imageeffects/ssvb_motion_blur_effect.h"
#include "rendering/imageeffects/ssvb_motion_blur_transform.h"

// BlurImageEffect has no fields to list. The pixelation effect exposes strength but not its
// warning memory, which is private run-time state. A new tunable needs a Field entry here to be
// found by name.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using namespace Qor::Rendering;
    using namespace Qor::Rendering::MotionBlur;
    Class<BlurImageEffect>("Qor.Rendering.BlurImageEffect");
    Class<PixelationImageEffect>("Qor.Rendering.PixelationImageEffect").Field("strength", &PixelationImageEffect::strength);
    Class<SSVBMotionBlurEffect>("Qor.Rendering.MotionBlur.SSVBMotionBlurEffect")
        .Field("MotionBlurLayers", &SSVBMotionBlurEffect::MotionBlurLayers)
        .Field("iterations", &SSVBMotionBlurEffect::iterations)
        .Field("blurSpread", &SSVBMotionBlurEffect::blurSpread)
        .Field("velocityScale", &SSVBMotionBlurEffect::velocityScale)
        .Field("maxVelocity", &SSVBMotionBlurEffect::maxVelocity)
        .Field("numSamples", &SSVBMotionBlurEffect::numSamples);
    Class<SSVBMotionBlurTransform>("Qor.Rendering.MotionBlur.SSVBMotionBlurTransform")
        .Method("OnWillRenderObject", &SSVBMotionBlurTransform::OnWillRenderObject);
}
