/*
 * Looks up the camera of a scene object at entry, keeps it in a handle, and writes parameter
 * values or fixed fields straight to its settings when the action runs. GetMainCamera needs no
 * such lookup and asks the engine instead.
 */
#include "behaviour/actions/camera_actions.h"

#include "behaviour/actions/scene_object_action.h"
#include "engine/core/scene_object.h"

namespace StateMachine::Action::EngineCamera {

void CameraAction::OnEnter()
{
    camera = EntryComponent<Engine::Camera>(*this, sceneObject, "", "Camera", kAddedInSameState);
}

void SetFieldOfView::DoWork()
{
    // The handle is tested at each run, because the camera found at entry may have been destroyed
    // since.
    if (Engine::Camera* target = camera.Get())
        target->fieldOfView = Read(fieldOfView);
}

void SetBackgroundColor::DoWork()
{
    if (Engine::Camera* target = camera.Get())
        target->backgroundColor = Read(color);
}

void SetClippingPlanes::DoWork()
{
    if (Engine::Camera* target = camera.Get()) {
        target->nearClipPlane = Read(nearClippingPlane);
        target->farClipPlane = Read(farClippingPlane);
    }
}

void SetDepth::DoWork()
{
    if (Engine::Camera* target = camera.Get())
        target->depth = Read(depth);
}

void SetCullingMask::DoWork()
{
    if (Engine::Camera* target = camera.Get())
        target->cullingMask = cullingMask;
}

void SetRenderingPath::DoWork()
{
    if (Engine::Camera* target = camera.Get())
        target->renderingPath = renderingPath;
}

void SetViewportRect::DoWork()
{
    if (Engine::Camera* target = camera.Get())
        target->rect = rect;
}

void UseOcclusionCulling::DoWork()
{
    if (Engine::Camera* target = camera.Get())
        target->useOcclusionCulling = Read(value);
}

void GetMainCamera::DoWork()
{
    const Engine::Camera* main = Engine::Camera::main();
    // Null is written too, so store does not keep the object of an earlier main camera.
    Write(store, main ? main->sceneObject() : nullptr);
}

} // namespace StateMachine::Action::EngineCamera
