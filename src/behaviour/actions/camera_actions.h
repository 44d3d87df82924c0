#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/color_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "engine/math/rect.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/rendering_path.h"

#include <cstdint>

// Changes of a camera's settings by a behaviour graph.
namespace StateMachine::Action::EngineCamera {

// An action on the camera of the scene object held in its own object parameter. Its entry
// switches it off with a warning when the parameter holds no object or the object has no
// camera; the run patterns above it then do nothing.
class CameraAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<Engine::Camera> camera; // found at entry

    void OnEnter() override;
};

class StandardCameraAction : public StandardOf<CameraAction> {
    RTTR_ENABLE(CameraAction)
};
class OnceUnfinishedCameraAction : public OnceUnfinishedOf<CameraAction> {
    RTTR_ENABLE(CameraAction)
};

// The vertical field of view in degrees.
class SetFieldOfView final : public StandardCameraAction {
    RTTR_ENABLE(StandardCameraAction)
public:
    Engine::Handle<FloatParameter> fieldOfView;

protected:
    void DoWork() override;
};

// The colour the camera clears to.
class SetBackgroundColor final : public StandardCameraAction {
    RTTR_ENABLE(StandardCameraAction)
public:
    Engine::Handle<ColorParameter> color;

protected:
    void DoWork() override;
};

// The near, then the far clipping distance.
class SetClippingPlanes final : public OnceUnfinishedCameraAction {
    RTTR_ENABLE(OnceUnfinishedCameraAction)
public:
    Engine::Handle<FloatParameter> nearClippingPlane;
    Engine::Handle<FloatParameter> farClippingPlane;

protected:
    void DoWork() override;
};

// The drawing order among cameras.
class SetDepth final : public OnceUnfinishedCameraAction {
    RTTR_ENABLE(OnceUnfinishedCameraAction)
public:
    Engine::Handle<FloatParameter> depth;

protected:
    void DoWork() override;
};

// The layers the camera draws, one bit per layer.
class SetCullingMask final : public OnceUnfinishedCameraAction {
    RTTR_ENABLE(OnceUnfinishedCameraAction)
public:
    std::int32_t cullingMask = 0;

protected:
    void DoWork() override;
};

class SetRenderingPath final : public OnceUnfinishedCameraAction {
    RTTR_ENABLE(OnceUnfinishedCameraAction)
public:
    Engine::RenderingPath renderingPath = Engine::RenderingPath::VertexLit;

protected:
    void DoWork() override;
};

// The part of the screen the camera draws to, in screen fractions.
class SetViewportRect final : public OnceUnfinishedCameraAction {
    RTTR_ENABLE(OnceUnfinishedCameraAction)
public:
    Engine::Rect rect;

protected:
    void DoWork() override;
};

class UseOcclusionCulling final : public OnceUnfinishedCameraAction {
    RTTR_ENABLE(OnceUnfinishedCameraAction)
public:
    Engine::Handle<BoolParameter> value;

protected:
    void DoWork() override;
};

// The scene object of the main camera in `store`, or none when there is no main camera.
class GetMainCamera final : public OnceUnfinishedAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<ObjectParameter> store;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action::EngineCamera
