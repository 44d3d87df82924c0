#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/camera_actions.h"
#include "behaviour/actions/fade_actions.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using namespace StateMachine::Action;

template <class T>
void Fade(std::string_view name)
{
    using EngineCamera::ScreenFade;
    Class<T>(name)
        .Field("color", MemberOf<T>(&ScreenFade::color))
        .Field("time", MemberOf<T>(&ScreenFade::time))
        .Field("delay", MemberOf<T>(&ScreenFade::delay))
        .Field("finishEvent", MemberOf<T>(&ScreenFade::finishEvent))
        .Field("currentTime", MemberOf<T>(&ScreenFade::currentTime), NonSerialized)
        .Field("colorLerp", MemberOf<T>(&ScreenFade::colorLerp), NonSerialized)
        .Field("texture", MemberOf<T>(&ScreenFade::texture), NonSerialized);
}

} // namespace

RTTR_REGISTRATION
{
    // Cameras.
    {
        using namespace EngineCamera;
        Class<CameraAction>("StateMachine.Action.EngineCamera.CameraAction")
            .Field("sceneObject", &CameraAction::sceneObject)
            .Field("camera", &CameraAction::camera, NonSerialized);
        Class<StandardCameraAction>("StateMachine.Action.EngineCamera.StandardCameraAction")
            .Field("everyFrame", MemberOf<StandardCameraAction>(&StandardCameraAction::everyFrame));
        Class<OnceUnfinishedCameraAction>("StateMachine.Action.EngineCamera.OnceUnfinishedCameraAction");

        Class<SetFieldOfView>("StateMachine.Action.EngineCamera.SetFieldOfView")
            .Field("fieldOfView", &SetFieldOfView::fieldOfView);
        Class<SetBackgroundColor>("StateMachine.Action.EngineCamera.SetBackgroundColor")
            .Field("color", &SetBackgroundColor::color);
        Class<SetClippingPlanes>("StateMachine.Action.EngineCamera.SetClippingPlanes")
            .Field("nearClippingPlane", &SetClippingPlanes::nearClippingPlane)
            .Field("farClippingPlane", &SetClippingPlanes::farClippingPlane);
        Class<SetDepth>("StateMachine.Action.EngineCamera.SetDepth").Field("depth", &SetDepth::depth);
        Class<SetCullingMask>("StateMachine.Action.EngineCamera.SetCullingMask")
            .Field("cullingMask", &SetCullingMask::cullingMask);
        Class<SetRenderingPath>("StateMachine.Action.EngineCamera.SetRenderingPath")
            .Field("renderingPath", &SetRenderingPath::renderingPath);
        Class<SetViewportRect>("StateMachine.Action.EngineCamera.SetViewportRect").Field("rect", &SetViewportRect::rect);
        Class<UseOcclusionCulling>("StateMachine.Action.EngineCamera.UseOcclusionCulling")
            .Field("value", &UseOcclusionCulling::value);
        Class<GetMainCamera>("StateMachine.Action.EngineCamera.GetMainCamera").Field("store", &GetMainCamera::store);

        Fade<FadeIn>("StateMachine.Action.EngineCamera.FadeIn");
        Fade<FadeOut>("StateMachine.Action.EngineCamera.FadeOut");
    }
}
