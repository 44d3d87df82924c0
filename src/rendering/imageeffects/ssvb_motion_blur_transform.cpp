/*
 * Computes the object's model-view-projection matrix when the velocity camera draws it and hands
 * the materials this matrix together with the stored one, so a shader can compare the two
 * positions.
 */
#include "rendering/imageeffects/ssvb_motion_blur_transform.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "rendering/imageeffects/ssvb_motion_blur_effect.h"

namespace Qor::Rendering::MotionBlur {

void SSVBMotionBlurTransform::OnWillRenderObject()
{
    Engine::Camera* camera = Engine::Camera::current();
    if (!camera || camera->sceneObject()->name() != SSVBMotionBlurEffect::velocityCameraName)
        return;
    Engine::Transform* transform = cachedTransform();
    const Engine::Matrix4x4 model =
        Engine::Matrix4x4::TRS(transform->position(), transform->rotation(), transform->lossyScale());
    // Applied right to left: model to world, world to camera, camera to clip space.
    const Engine::Matrix4x4 mvp = camera->projectionMatrix() * camera->worldToCameraMatrix() * model;
    if (auto* renderer = cachedSceneObject()->GetComponent<Engine::Renderer>())
        for (Engine::Material* material : renderer->materials()) {
            if (!material)
                continue;
            material->SetMatrix("ModelViewProjection", mvp);
            material->SetMatrix("_Previous_MV", lastModelView);
            material->SetFloat("CameraFarClip", camera->farClipPlane);
        }
    // Stored after the loop, so the materials above still got the previous render's matrix; other
    // cameras return earlier and leave it alone.
    lastModelView = mvp;
}

} // namespace Qor::Rendering::MotionBlur
