/*
 * Publishes four components and two enums to the reflection system under string names, so that
 * their fields can be found by text instead of by C++ member. Each field entry pairs a name with a
 * member pointer, and the compiler checks only the pointer: renaming a member in C++ leaves its
 * registered name as it was, and changing the string breaks whoever looks the old one up. The code
 * only describes types; it creates no component and reads no field value.
 */
#include "engine/core/handle_types.h"
#include "engine/reflection/registration.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "rendering/imageeffects/generate_reflection_cubemap.h"
#include "rendering/imageeffects/reflection_fx.h"
#include "rendering/imageeffects/reflective_object.h"
#include "rendering/imageeffects/refraction.h"

// The body runs during static initialization, so it must not count on static objects of other
// source files being ready. ReflectionFx::oldPosition and the private members have no entry here,
// and a new field stays unknown to reflection until it gets one. ReflectiveObject has no entries
// because it declares no fields. OnWillRenderObject is listed as a method because it overrides
// nothing: a caller that knows only the name finds it through this entry.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using Engine::Reflection::Enum;
    using namespace Qor::Rendering;
    Enum<ReflectionFx::Quality>("Qor.Rendering.ReflectionFx.Quality",
                                {{"Low", ReflectionFx::Quality::Low},
                                 {"Medium", ReflectionFx::Quality::Medium},
                                 {"High", ReflectionFx::Quality::High},
                                 {"Ultra", ReflectionFx::Quality::Ultra}});
    Class<ReflectionFx>("Qor.Rendering.ReflectionFx")
        .Field("quality", &ReflectionFx::quality)
        .Field("updateQuality", &ReflectionFx::updateQuality)
        .Field("reflectionMask", &ReflectionFx::reflectionMask)
        .Field("reflectiveMaterials", &ReflectionFx::reflectiveMaterials)
        .Field("replacementShader", &ReflectionFx::replacementShader)
        .Field("clearColor", &ReflectionFx::clearColor)
        .Field("reflectionSampler", &ReflectionFx::reflectionSampler)
        .Field("clipPlaneOffset", &ReflectionFx::clipPlaneOffset);
    Class<ReflectiveObject>("Qor.Rendering.ReflectiveObject");
    Enum<Engine::BuiltinRenderTextureType>("Engine.BuiltinRenderTextureType",
                                           {{"CurrentActive", Engine::BuiltinRenderTextureType::CurrentActive},
                                            {"CameraTarget", Engine::BuiltinRenderTextureType::CameraTarget}});
    Class<Refraction>("Qor.Rendering.Refraction")
        .Field("cameraEvent", &Refraction::cameraEvent)
        .Field("samplerName", &Refraction::samplerName)
        .Field("shader", &Refraction::shader)
        .Field("target", &Refraction::target)
        .Method("OnWillRenderObject", &Refraction::OnWillRenderObject);
    Class<GenerateReflectionCubemap>("Qor.Rendering.GenerateReflectionCubemap")
        .Field("useRealtimeReflection", &GenerateReflectionCubemap::useRealtimeReflection)
        .Field("textureSize", &GenerateReflectionCubemap::textureSize)
        .Field("useMipmaps", &GenerateReflectionCubemap::useMipmaps)
        .Field("mask", &GenerateReflectionCubemap::mask)
        .Field("staticCubemap", &GenerateReflectionCubemap::staticCubemap)
        .Field("renderers", &GenerateReflectionCubemap::renderers)
        .Field("clearFlags", &GenerateReflectionCubemap::clearFlags)
        .Field("clearColor", &GenerateReflectionCubemap::clearColor)
        .Field("skyBox", &GenerateReflectionCubemap::skyBox)
        .Field("nearClipPlane", &GenerateReflectionCubemap::nearClipPlane)
        .Field("farClipPlane", &GenerateReflectionCubemap::farClipPlane)
        .Field("runOnlyOnce", &GenerateReflectionCubemap::runOnlyOnce)
        .Field("target", &GenerateReflectionCubemap::target)
        .Field("renderingPath", &GenerateReflectionCubemap::renderingPath);
    Engine::HandleTypes::Register<ReflectionFx>();
}
