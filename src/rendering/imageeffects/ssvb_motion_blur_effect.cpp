/*
 * Awake prepares what lasts, namely the composite material, the velocity camera and the
 * per-renderer components; OnRenderImage then does the work for each image. It renders velocity
 * into a temporary texture, lets BlurVelocity overwrite that texture, and hands it to the
 * composite material for the final blit. Temporary textures are released by the method that took
 * them, once their last reader has run. The blur material is shared by all instances, while the
 * composite material belongs to one.
 */
#include "rendering/imageeffects/ssvb_motion_blur_effect.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/device/system_info.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "foundation/utilities/layer_mask_utility.h"
#include "rendering/imageeffects/ssvb_motion_blur_transform.h"

#include <algorithm>
#include <array>

namespace Qor::Rendering::MotionBlur {
namespace {

using Engine::Graphics;
using Engine::RenderTexture;
using Engine::RenderTextureFormat;
using Engine::RenderTextureReadWrite;
using Engine::Vector2;

struct SharedBlurMaterial {
    Engine::Handle<Engine::Material> material;
};

// The velocity buffer and its blurred copies: signed velocities need a float per channel.
RenderTexture* VelocityTexture(int width, int height, int depth)
{
    return RenderTexture::GetTemporary(width, height, depth, RenderTextureFormat::ARGBFloat,
                                       RenderTextureReadWrite::Linear);
}

// The four corners of a square around the pixel, o away on each axis: Cone(0.5) gives (-0.5,
// -0.5), (-0.5, 0.5), (0.5, 0.5) and (0.5, -0.5).
std::array<Vector2, 4> Cone(float o) { return {Vector2(-o, -o), Vector2(-o, o), Vector2(o, o), Vector2(o, -o)}; }

} // namespace

Engine::Material* SSVBMotionBlurEffect::sharedBlurMaterial(Engine::Shader* shader)
{
    auto& shared = Engine::Runtime::Current().Service<SharedBlurMaterial>();
    // Only the call that creates the material uses the shader argument; later callers get the
    // existing material whatever they pass.
    if (!shared.material) {
        Engine::Material* made = Engine::Material::Create(shader);
        made->SetName("SSVBMotionBlur cone tap");
        made->SetHideFlags(Engine::DontSave);
        shared.material = Engine::Handle<Engine::Material>(made);
    }
    return shared.material.Get();
}

void SSVBMotionBlurEffect::Awake()
{
    CachedComponent::Awake();
    blurShader = Engine::Handle<Engine::Shader>(Engine::Shader::Find("Hidden/BlurEffectConeTap"));
    // A pooled object wakes again: what the first wake made is kept.
    if (!motionBlurMaterial)
        motionBlurMaterial =
            Engine::Handle<Engine::Material>(Engine::Material::Create(Engine::Shader::Find("Hidden/MotionBlur/SSVBMotionBlur")));
    if (!motionVectorCamera) {
        Engine::SceneObject* child = Engine::SceneObject::Create(velocityCameraName);
        // With this parent and a zero local offset and rotation, the velocity camera follows the
        // effect's own view without any update per frame.
        child->transform()->SetParent(cachedTransform(), false);
        child->transform()->SetLocalPosition(Engine::Vector3::zero);
        child->transform()->SetLocalRotation(Engine::Quaternion::identity);
        auto* camera = child->AddComponent<Engine::Camera>();
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        camera->renderingPath = Engine::RenderingPath::Forward;
        // The mask is copied once, so MotionBlurLayers has to be set before Awake to reach this
        // camera.
        camera->cullingMask = MotionBlurLayers;
        camera->SetReplacementShader(Engine::Shader::Find("Hidden/MotionBlur/SSVBMotionBlurVelocity"), "RenderType");
        camera->SetEnabled(false); // it renders only when the effect asks
        motionVectorCamera = Engine::Handle<Engine::Camera>(camera);
    }
    // This covers the renderers found at this moment. The component test keeps a second wake, or
    // another effect instance, from adding a duplicate.
    for (Engine::Renderer* renderer : Engine::Runtime::Current().FindObjectsOfType<Engine::Renderer>()) {
        Engine::SceneObject* object = renderer->sceneObject();
        if (Qor::Utilities::LayerMaskUtility::ContainsLayer(MotionBlurLayers, object->layer()) &&
            !object->GetComponent<SSVBMotionBlurTransform>())
            object->AddComponent<SSVBMotionBlurTransform>();
    }
}

void SSVBMotionBlurEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination)
{
    Engine::Camera* velocityCamera = motionVectorCamera.Get();
    Engine::Camera* own = cachedSceneObject()->GetComponent<Engine::Camera>();
    if (!Engine::SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBFloat) || !source || !velocityCamera ||
        !own || !motionBlurMaterial) {
        // The flag limits the warning to one per component, as this path can be taken for every
        // image.
        if (!warnedNoFloatTextures_)
            Engine::Log::Warning("SSVBMotionBlurEffect: " +
                                     std::string(velocityCamera && own && motionBlurMaterial
                                                     ? "the device has no float render textures"
                                                     : "it lacks its cameras or material") +
                                     "; the image passes through unchanged",
                                 this);
        warnedNoFloatTextures_ = true;
        Graphics::Blit(source, destination);
        return;
    }
    // The lens values are copied for every image, so that a zoom or a changed clip range keeps the
    // velocity aligned with the picture.
    velocityCamera->fieldOfView = own->fieldOfView;
    velocityCamera->nearClipPlane = own->nearClipPlane;
    velocityCamera->farClipPlane = own->farClipPlane;

    // Same size as the source, with a depth buffer so that near objects hide the velocity of those
    // behind them. The blurred copies need no depth.
    RenderTexture* velocity = VelocityTexture(source->width(), source->height(), 24);
    velocityCamera->targetTexture = Engine::Handle<RenderTexture>(velocity);
    velocityCamera->Render();
    // The texture goes back to the pool below; the camera must not keep drawing into it.
    velocityCamera->targetTexture = nullptr;
    BlurVelocity(velocity);

    Engine::Material* composite = motionBlurMaterial.Get();
    composite->SetFloat("VelocityScale", velocityScale);
    composite->SetFloat("MaxVelocity", maxVelocity);
    composite->SetInt("NumberOfSamples", numSamples);
    composite->SetTexture("_VelocityBuffer", velocity);
    Graphics::Blit(source, destination, composite);
    // Released only now, because the composite blit above still samples it.
    RenderTexture::ReleaseTemporary(velocity);
}

void SSVBMotionBlurEffect::BlurVelocity(RenderTexture* velocity)
{
    Engine::Material* blur = sharedBlurMaterial(blurShader.Get());
    // A 1920 by 1080 buffer gives 480 by 270. The lower bound keeps a side under 4 pixels from
    // becoming 0.
    const int w = std::max(1, velocity->width() / 4);
    const int h = std::max(1, velocity->height() / 4);
    RenderTexture* current = VelocityTexture(w, h, 0);
    const auto down = Cone(1.0f);
    Graphics::BlitMultiTap(velocity, current, blur, down);
    for (int i = 0; i < iterations; ++i) {
        // The offset widens with each pass: with blurSpread 0.6 and 3 iterations it is 0.5, 1.1
        // and 1.7. With 0 iterations only the downsampling remains.
        const auto taps = Cone(static_cast<float>(i) * blurSpread + 0.5f);
        RenderTexture* next = VelocityTexture(w, h, 0);
        Graphics::BlitMultiTap(current, next, blur, taps);
        // Each pass reads one texture and writes another, then returns the one it read, so no more
        // than two small textures are held at once.
        RenderTexture::ReleaseTemporary(current);
        current = next;
    }
    // Scales the result back up into the caller's texture, which the caller still owns and
    // releases.
    Graphics::Blit(current, velocity);
    RenderTexture::ReleaseTemporary(current);
}

} // namespace Qor::Rendering::MotionBlur
