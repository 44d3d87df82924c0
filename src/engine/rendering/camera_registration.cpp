/*
 * Tells the reflection system about the rendering types: the names of the camera events, the sky
 * component with its material field, and the command list type by name alone. Camera and Renderer
 * get no class entry here, just a handle registration beside those of Skybox and CommandBuffer.
 */
#include "engine/core/handle_types.h"
#include "engine/reflection/registration.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_event.h"
#include "engine/rendering/command_buffer.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/skybox.h"

// The macro's block runs during static initialization, before main, so nothing in it may use the
// current Runtime or count on statics of other source files being ready. The event names are
// spelled out by hand: an enumerator added to CameraEvent needs its own pair here to have a name
// in reflection. The names are text, so renaming an enumerator does not change the string beside
// it, and data that refers to the old string depends on it staying as it is.
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Enum<CameraEvent>("Engine.CameraEvent", {{"BeforeDepthTexture", CameraEvent::BeforeDepthTexture},
                                             {"AfterDepthTexture", CameraEvent::AfterDepthTexture},
                                             {"BeforeDepthNormalsTexture", CameraEvent::BeforeDepthNormalsTexture},
                                             {"AfterDepthNormalsTexture", CameraEvent::AfterDepthNormalsTexture},
                                             {"BeforeGBuffer", CameraEvent::BeforeGBuffer},
                                             {"AfterGBuffer", CameraEvent::AfterGBuffer},
                                             {"BeforeLighting", CameraEvent::BeforeLighting},
                                             {"AfterLighting", CameraEvent::AfterLighting},
                                             {"BeforeFinalPass", CameraEvent::BeforeFinalPass},
                                             {"AfterFinalPass", CameraEvent::AfterFinalPass},
                                             {"BeforeForwardOpaque", CameraEvent::BeforeForwardOpaque},
                                             {"AfterForwardOpaque", CameraEvent::AfterForwardOpaque},
                                             {"BeforeImageEffectsOpaque", CameraEvent::BeforeImageEffectsOpaque},
                                             {"AfterImageEffectsOpaque", CameraEvent::AfterImageEffectsOpaque},
                                             {"BeforeSkybox", CameraEvent::BeforeSkybox},
                                             {"AfterSkybox", CameraEvent::AfterSkybox},
                                             {"BeforeForwardAlpha", CameraEvent::BeforeForwardAlpha},
                                             {"AfterForwardAlpha", CameraEvent::AfterForwardAlpha},
                                             {"BeforeImageEffects", CameraEvent::BeforeImageEffects},
                                             {"AfterImageEffects", CameraEvent::AfterImageEffects},
                                             {"AfterEverything", CameraEvent::AfterEverything}});
    Class<Skybox>("Engine.Skybox").Field("material", &Skybox::material);
    Class<CommandBuffer>("Engine.CommandBuffer");
    HandleTypes::Register<Skybox>();
    HandleTypes::Register<CommandBuffer>();
    HandleTypes::Register<Camera>();
    HandleTypes::Register<Renderer>();
}
