/*
 * Builds one screen-copy command list per camera, the first time that camera is about to draw the
 * object, and leaves it attached for later frames. The map keyed by camera instance id decides
 * whether a list is still needed, and Cleanup empties it on enable, on disable and when a render
 * message reaches an inactive object. The material outlives those cleanups and goes only with the
 * component.
 */
#include "rendering/imageeffects/refraction.h"

#include "engine/core/scene_object.h"
#include "engine/device/system_info.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"

namespace Qor::Rendering {

using namespace Engine;

namespace {
const std::string listName = "Grab screen";
const std::string copyName = "_ScreenCopyTexture";
} // namespace

void Refraction::OnEnable()
{
    CachedComponent::OnEnable();
    if (!SystemInfo::supportsRenderTextures()) {
        SetEnabled(false);
        return;
    }
    Cleanup();
}

void Refraction::OnDisable() { Cleanup(); }

void Refraction::OnDestroy()
{
    // The material is this component's own, hidden and never saved: nothing else frees it.
    if (Material* made = material_.Get())
        Object::Destroy(made);
}

void Refraction::Cleanup()
{
    for (auto& [id, entry] : cameras_) {
        if (Camera* camera = entry.camera.Get())
            camera->RemoveCommandBuffer(cameraEvent, entry.buffer.Get());
        // The list is destroyed even when its camera is gone, and only after it was detached from
        // a living one.
        if (CommandBuffer* buffer = entry.buffer.Get())
            Object::Destroy(buffer);
    }
    cameras_.clear();
}

CommandBuffer* Refraction::CommandBufferOf(const Camera* camera) const
{
    if (!camera)
        return nullptr;
    const auto found = cameras_.find(camera->GetInstanceID());
    return found == cameras_.end() ? nullptr : found->second.buffer.Get();
}

void Refraction::OnWillRenderObject()
{
    if (!sceneObject()->activeInHierarchy() || !enabled()) {
        Cleanup();
        return;
    }
    Camera* camera = Camera::current();
    // A camera already in the map keeps its recorded list, so a new samplerName or target shows
    // only in lists made after a Cleanup.
    if (!camera || cameras_.contains(camera->GetInstanceID()))
        return;
    CommandBuffer* buffer = CommandBuffer::Create(listName);
    cameras_[camera->GetInstanceID()] = {Handle<Camera>(camera), Handle<CommandBuffer>(buffer)};
    if (!material_ && shader) {
        Material* made = Material::Create(shader.Get());
        made->SetHideFlags(HideAndDontSave);
        material_ = Handle<Material>(made);
    }
    buffer->GetTemporaryRT(copyName, -1, -1, 0, FilterMode::Bilinear);
    // Without a shader the material is null and the blit is a plain copy.
    buffer->Blit(target, copyName, shader && material_ ? material_.Get() : nullptr);
    buffer->SetGlobalTexture(samplerName, copyName);
    camera->AddCommandBuffer(cameraEvent, buffer);
}

} // namespace Qor::Rendering
