/*
 * Registers two checks with the asset verifier, one per component type, which append an error
 * report for each setup mistake they find. Neither check stops at its first finding or changes the
 * component, so one run can list several errors for the same object.
 */
#include "engine/core/scene_object.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "foundation/verifier/asset_verifier.h"
#include "rendering/imageeffects/reflection_fx.h"
#include "rendering/imageeffects/reflective_object.h"

#include <string>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;
using Qor::Rendering::ReflectionFx;

// The reflection renders for the camera on its object and hands its texture to materials
// that must sample it.
void VerifyReflection(const std::string& where, Engine::Component& component, std::vector<Report>& reports)
{
    // The cast is unchecked and relies on the registration below, which ties this function to the
    // ReflectionFx type.
    auto& reflection = static_cast<ReflectionFx&>(component);
    if (!reflection.sceneObject()->GetComponent<Engine::Camera>())
        reports.push_back({where, {}, MessageSeverity::Error, "ReflectionFx needs a camera on its object."});
    for (std::size_t i = 0; i < reflection.reflectiveMaterials.size(); ++i) {
        const std::string field = "reflectiveMaterials[" + std::to_string(i) + "]";
        const Engine::Material* material = reflection.reflectiveMaterials[i].Get();
        // A null entry is reported and skipped, because the shader lookup below dereferences the
        // material.
        if (!material) {
            reports.push_back({where, field, MessageSeverity::Error, "The list can not contain null elements."});
            continue;
        }
        const Engine::Shader* shader = material->shader();
        // The name comes from the component, so a changed reflectionSampler is checked as set. A
        // material without a shader gets the same error, and the null test must come first.
        if (!shader || shader->PropertyType(reflection.reflectionSampler) != Engine::ShaderPropertyType::Texture)
            reports.push_back({where, field, MessageSeverity::Error,
                               "The material's shader has no texture '" + reflection.reflectionSampler +
                                   "' to take the reflection."});
    }
}

// A surface is reflected about only while a camera sees its renderer.
void VerifySurface(const std::string& where, Engine::Component& component, std::vector<Report>& reports)
{
    if (!component.sceneObject()->GetComponent<Engine::Renderer>())
        reports.push_back({where, {}, MessageSeverity::Error,
                           "ReflectiveObject needs a renderer on its object; without one it is never reflected."});
}

// Initializing this constant runs the lambda and so registers both checks; its value carries no
// information.
const bool linked = [] {
    Qor::AssetVerifier::SetComponentCheck(rttr::type::get<ReflectionFx>(), VerifyReflection);
    Qor::AssetVerifier::SetComponentCheck(rttr::type::get<Qor::Rendering::ReflectiveObject>(), VerifySurface);
    return true;
}();

} // namespace
