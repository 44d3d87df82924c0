/*
 * Enters the camera, screen fade, material and render settings actions into the reflection system,
 * with the text names of their fields. Each entry ties a class to a dotted name that follows its
 * C++ namespace, then lists fields by name and member pointer. The families for cameras and
 * materials enter their base classes first, with the target object and the component found for it,
 * and the concrete actions after them add their own inputs. Fade and PropertyAndValue hold the
 * field lists that several actions share.
 */
#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/camera_actions.h"
#include "behaviour/actions/fade_actions.h"
#include "behaviour/actions/material_actions.h"
#include "behaviour/actions/render_settings_actions.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using namespace StateMachine::Action;

// Enters a fade action with the fields it shares through ScreenFade. A pointer such as
// &ScreenFade::color belongs to ScreenFade, so MemberOf<T> turns it into a member of T, and the
// field lands on the entry of FadeIn or FadeOut. T cannot be deduced from the name, so callers
// spell it out, as in Fade<FadeIn>(...). A field added to ScreenFade has to be added here once to
// reach both.
template <class T>
void Fade(std::string_view name)
{
    using EngineCamera::ScreenFade;
    // The first four fields are the authored inputs. The last three are working state of a running
    // fade, and NonSerialized keeps them out of the saved data.
    Class<T>(name)
        .Field("color", MemberOf<T>(&ScreenFade::color))
        .Field("time", MemberOf<T>(&ScreenFade::time))
        .Field("delay", MemberOf<T>(&ScreenFade::delay))
        .Field("finishEvent", MemberOf<T>(&ScreenFade::finishEvent))
        .Field("currentTime", MemberOf<T>(&ScreenFade::currentTime), NonSerialized)
        .Field("colorLerp", MemberOf<T>(&ScreenFade::colorLerp), NonSerialized)
        .Field("texture", MemberOf<T>(&ScreenFade::texture), NonSerialized);
}

// A material action of a property name and one value input.
template <class T, class P>
void PropertyAndValue(std::string_view name, std::string_view valueName, P T::*value)
{
    // T and P come from the value's member pointer: &SetTextureOffset::offset makes T
    // SetTextureOffset, whose entry then gets "propertyName" and "offset". T must have a member
    // called propertyName, and the value must be declared in T itself, or T would be deduced as
    // the base that declares it.
    Class<T>(name).Field("propertyName", &T::propertyName).Field(valueName, value);
}

} // namespace

// The inner braces limit the using directives, so the short names of EngineCamera and
// EngineMaterial do not leak into the rest of the block. The render settings actions sit directly
// in StateMachine::Action and need no directive, and their text names have no inner part:
// "StateMachine.Action.SetFogMode" beside "StateMachine.Action.EngineCamera.SetDepth". `camera`
// and `renderer` are NonSerialized, as they refer to components of the running scene and not to
// authored input. A new action needs an entry here with a text name of its own.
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

    // Materials.
    Class<MaterialAction>("StateMachine.Action.MaterialAction")
        .Field("sceneObject", &MaterialAction::sceneObject)
        .Field("index", &MaterialAction::index)
        .Field("renderer", &MaterialAction::renderer, NonSerialized);
    Class<StandardMaterialAction>("StateMachine.Action.StandardMaterialAction")
        .Field("everyFrame", MemberOf<StandardMaterialAction>(&StandardMaterialAction::everyFrame));
    {
        using namespace EngineMaterial;
        PropertyAndValue("StateMachine.Action.EngineMaterial.SetColor", "color", &SetColor::color);
        PropertyAndValue("StateMachine.Action.EngineMaterial.SetFloat", "value", &SetFloat::value);
        PropertyAndValue("StateMachine.Action.EngineMaterial.SetTexture", "texture", &SetTexture::texture);
        PropertyAndValue("StateMachine.Action.EngineMaterial.SetTextureOffset", "offset", &SetTextureOffset::offset);
        PropertyAndValue("StateMachine.Action.EngineMaterial.SetTextureScale", "scale", &SetTextureScale::scale);
        Class<SetMaterial>("StateMachine.Action.EngineMaterial.SetMaterial").Field("material", &SetMaterial::material);
        Class<SetRandomMaterial>("StateMachine.Action.EngineMaterial.SetRandomMaterial")
            .Field("materials", &SetRandomMaterial::materials);
    }

    // Render settings.
    Class<EnableFog>("StateMachine.Action.EnableFog").Field("value", &EnableFog::value);
    Class<SetFogColor>("StateMachine.Action.SetFogColor").Field("color", &SetFogColor::color);
    Class<SetFogDensity>("StateMachine.Action.SetFogDensity").Field("density", &SetFogDensity::density);
    Class<SetFogStartDistance>("StateMachine.Action.SetFogStartDistance")
        .Field("startDistance", &SetFogStartDistance::startDistance);
    Class<SetFogEndDistance>("StateMachine.Action.SetFogEndDistance").Field("endDistance", &SetFogEndDistance::endDistance);
    Class<SetFogMode>("StateMachine.Action.SetFogMode").Field("mode", &SetFogMode::mode);
    Class<SetAmbientLight>("StateMachine.Action.SetAmbientLight").Field("color", &SetAmbientLight::color);
    Class<SetFlareStrength>("StateMachine.Action.SetFlareStrength").Field("strength", &SetFlareStrength::strength);
    Class<SetFlareFadeSpeed>("StateMachine.Action.SetFlareFadeSpeed").Field("speed", &SetFlareFadeSpeed::speed);
    Class<SetHaloStrength>("StateMachine.Action.SetHaloStrength").Field("strength", &SetHaloStrength::strength);
    Class<SetSkybox>("StateMachine.Action.SetSkybox").Field("skybox", &SetSkybox::skybox);
}
