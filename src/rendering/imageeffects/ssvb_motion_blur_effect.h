#pragma once

#include "engine/core/object.h"
#include "engine/rendering/image_effect.h"
#include "foundation/singletons/cached_component.h"

namespace Engine {
class Camera;
class Material;
class Shader;
} // namespace Engine

namespace Qor::Rendering::MotionBlur {

// Blurs moving objects along their screen-space velocity. A hidden child camera
// "MotionVectorCamera" renders the velocity of the renderers on MotionBlurLayers into a
// float texture; that buffer is blurred at a quarter of the size, and the composite
// material smears the image along it. Without float render textures the image passes
// through unchanged.
class SSVBMotionBlurEffect : public Qor::CachedComponent, public Engine::ImageEffect {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static constexpr const char* velocityCameraName = "MotionVectorCamera";

    int MotionBlurLayers = -1; // the layers whose renderers give velocity
    int iterations = 3;        // blur passes over the velocity buffer
    float blurSpread = 0.6f;   // growth of the tap offset per pass
    float velocityScale = 1.0f;
    float maxVelocity = 10.0f;
    int numSamples = 8;
    Engine::Handle<Engine::Material> motionBlurMaterial; // made at wake
    Engine::Handle<Engine::Camera> motionVectorCamera;   // made at wake
    Engine::Handle<Engine::Shader> blurShader;           // "Hidden/BlurEffectConeTap"

    // The material of blurShader all instances share: made on first use, never saved.
    static Engine::Material* sharedBlurMaterial(Engine::Shader* shader);

    void Awake() override;
    void OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) override;

private:
    // The velocity texture blurred in place at a quarter of its size.
    void BlurVelocity(Engine::RenderTexture* velocity);

    bool warnedNoFloatTextures_ = false;
};

} // namespace Qor::Rendering::MotionBlur
