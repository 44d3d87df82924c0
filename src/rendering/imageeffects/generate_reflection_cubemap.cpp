/*
 * Keeps a cube texture and a switched-off camera, and renders the surroundings with them for the
 * listed renderers. Start hands out the static cube map; UpdateReflection, called from Start or
 * Update, creates what is missing and gives a newly made texture to the materials. Both objects
 * stay in handles between calls, so a usual frame only renders the faces again.
 */
#include "rendering/imageeffects/generate_reflection_cubemap.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/device/system_info.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/skybox.h"
#include "rendering/quality/game_quality_settings.h"

namespace Qor::Rendering {

using namespace Engine;

Camera* GenerateReflectionCubemap::CubeMapCamera() const { return cubemapCamera_.Get(); }
RenderTexture* GenerateReflectionCubemap::renderTexture() const { return renderTexture_.Get(); }

void GenerateReflectionCubemap::GiveMaterials(Texture* cubemap)
{
    for (const Handle<Renderer>& renderer : renderers)
        if (Renderer* r = renderer.Get())
            if (Material* material = r->material())
                material->SetTexture(cubeProperty, cubemap);
}

void GenerateReflectionCubemap::Start()
{
    // The static map comes first, so the materials have it even when UpdateReflection returns
    // early for lack of render-texture support.
    GiveMaterials(staticCubemap.Get());
    if (runOnlyOnce)
        UpdateReflection();
}

void GenerateReflectionCubemap::Update()
{
    if (GameQualitySettings::realtimeReflection && useRealtimeReflection && !runOnlyOnce)
        UpdateReflection();
}

void GenerateReflectionCubemap::OnDisable() { GiveMaterials(staticCubemap.Get()); }

void GenerateReflectionCubemap::UpdateReflection()
{
    if (!SystemInfo::supportsRenderTextures())
        return;
    const int size = textureSize > 0 ? textureSize : GameQualitySettings::realtimeReflectionQuality;
    // The cube is square, so its width stands for the size. Clearing the handle makes the next
    // block build a texture, and GiveMaterials then replaces the destroyed one in the materials.
    if (RenderTexture* texture = renderTexture_.Get(); texture && texture->width() != size) {
        Object::DestroyImmediate(texture);
        renderTexture_ = nullptr;
    }
    if (!renderTexture_) {
        RenderTexture* texture = RenderTexture::Create(size, size, 16);
        texture->isCubemap = true;
        texture->useMipMap = useMipmaps;
        texture->filterMode = FilterMode::Trilinear;
        texture->anisoLevel = 9;
        texture->SetName(sceneObject()->name() + " cube map");
        renderTexture_ = Handle<RenderTexture>(texture);
        currentTextureSize_ = size;
        GiveMaterials(texture);
    }
    // The settings are copied only when the camera is made; later edits of the clip planes, mask
    // or target don't reach it. As a child of its place it still follows that transform.
    if (!cubemapCamera_) {
        Transform* place = target ? target.Get() : transform();
        SceneObject* object = SceneObject::Create("CubemapCamera");
        object->transform()->SetParent(place, false);
        object->transform()->SetPositionAndRotation(place->position(), place->rotation());
        Camera* camera = object->AddComponent<Camera>();
        camera->nearClipPlane = nearClipPlane;
        camera->farClipPlane = farClipPlane;
        // Kept off so that it renders only through RenderToCubemap below.
        camera->SetEnabled(false);
        camera->cullingMask = mask;
        camera->clearFlags = clearFlags;
        camera->backgroundColor = clearColor;
        camera->renderingPath = renderingPath;
        if (clearFlags == CameraClearFlags::Skybox)
            object->AddComponent<Skybox>()->material = skyBox;
        cubemapCamera_ = Handle<Camera>(camera);
    }
    cubemapCamera_->RenderToCubemap(renderTexture_.Get());
}

} // namespace Qor::Rendering
