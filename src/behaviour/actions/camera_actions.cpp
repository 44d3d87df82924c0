#include "behaviour/actions/camera_actions.h"

#include "behaviour/actions/scene_object_action.h"
#include "engine/core/scene_object.h"

namespace StateMachine::Action::EngineCamera {

void CameraAction::OnEnter()
{
    const Engine::SceneObject* object = SceneObjectIn(sceneObject);
    if (!object) {
        DisableAction(*this, Engine::LogType::Warning, MissingObjectWarning(*this, ""));
        return;
    }
    camera = object->GetComponent<Engine::Camera>();
    if (!camera)
        DisableAction(*this, Engine::LogType::Warning,
                      "Missing Component! " + ActionTypeName(*this) +
                          " requires the Camera component on the SceneObject. Action disabled! If you added the "
                          "component in the same state, create a new state to run this action.");
}

void SetFieldOfView::DoWork()
{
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
    Write(store, main ? main->sceneObject() : nullptr);
}

} // namespace StateMachine::Action::EngineCamera
