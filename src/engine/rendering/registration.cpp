/*
 * Describes the general rendering types to reflection: cameras, shader tables, textures,
 * materials, sprites, gradients, meshes and renderers, with the enums they use. Enums are given as
 * pairs of text and value, classes as a name followed by the members to expose; Shader, Mesh and
 * MeshRenderer are named without fields of their own. The block ends by registering handle types
 * for seven classes. Mesh is not among them, because primitive_mesh_registration.cpp registers it
 * together with PrimitiveMesh. Rect, the shader entries, MaterialTexture and the gradient types
 * are described but get no handle type here.
 */
#include "engine/math/rect.h"
#include "engine/reflection/registration.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/fog_mode.h"
#include "engine/rendering/gradient.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/rendering_path.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/shader_table.h"
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"

// Runs during static initialisation, so nothing here may depend on start-up objects of other
// source files. The strings are the lookup names and need not match the members: Texture::width_
// is exposed as "width" and Material::shader_ as "shader", so a member can be renamed without
// changing its public name. Fields bind the members themselves, not accessors, so each must be
// accessible from this block. A new member or enumerator has no name in reflection until it is
// added to its list, and a string must be unique within its own class only: both Camera and
// RenderTexture have a "depth".
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Class<Rect>("Engine.Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
    Enum<RenderingPath>("Engine.RenderingPath", {{"UsePlayerSettings", RenderingPath::UsePlayerSettings},
                                                 {"VertexLit", RenderingPath::VertexLit},
                                                 {"Forward", RenderingPath::Forward},
                                                 {"Deferred", RenderingPath::Deferred}});
    Enum<FogMode>("Engine.FogMode", {{"Linear", FogMode::Linear},
                                     {"Exponential", FogMode::Exponential},
                                     {"ExponentialSquared", FogMode::ExponentialSquared}});
    Enum<CameraClearFlags>("Engine.CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                       {"SolidColor", CameraClearFlags::SolidColor},
                                                       {"Depth", CameraClearFlags::Depth},
                                                       {"Nothing", CameraClearFlags::Nothing}});
    Class<Camera>("Engine.Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Field("renderingPath", &Camera::renderingPath)
        .Field("useOcclusionCulling", &Camera::useOcclusionCulling)
        .Field("depthTextureMode", &Camera::depthTextureMode);

    Enum<ShaderPropertyType>("Engine.ShaderPropertyType", {{"Color", ShaderPropertyType::Color},
                                                           {"Float", ShaderPropertyType::Float},
                                                           {"Texture", ShaderPropertyType::Texture},
                                                           {"Int", ShaderPropertyType::Int},
                                                           {"Vector", ShaderPropertyType::Vector},
                                                           {"Matrix", ShaderPropertyType::Matrix}});
    Class<ShaderPropertyEntry>("Engine.ShaderPropertyEntry")
        .Field("name", &ShaderPropertyEntry::name)
        .Field("type", &ShaderPropertyEntry::type);
    Class<ShaderEntry>("Engine.ShaderEntry")
        .Field("name", &ShaderEntry::name)
        .Field("properties", &ShaderEntry::properties)
        .Field("tags", &ShaderEntry::tags);
    Class<ShaderTable>("Engine.ShaderTable").Field("shaders", &ShaderTable::shaders);
    Class<Shader>("Engine.Shader");
    Enum<FilterMode>("Engine.FilterMode", {{"Point", FilterMode::Point},
                                           {"Bilinear", FilterMode::Bilinear},
                                           {"Trilinear", FilterMode::Trilinear}});
    Enum<TextureWrapMode>("Engine.TextureWrapMode",
                          {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}});
    Enum<RenderTextureFormat>("Engine.RenderTextureFormat", {{"Default", RenderTextureFormat::Default},
                                                             {"ARGB32", RenderTextureFormat::ARGB32},
                                                             {"RGB565", RenderTextureFormat::RGB565},
                                                             {"ARGBFloat", RenderTextureFormat::ARGBFloat}});
    Enum<RenderTextureReadWrite>("Engine.RenderTextureReadWrite", {{"Default", RenderTextureReadWrite::Default},
                                                                   {"Linear", RenderTextureReadWrite::Linear},
                                                                   {"sRGB", RenderTextureReadWrite::sRGB}});
    Class<Texture>("Engine.Texture")
        .Field("width", &Texture::width_)
        .Field("height", &Texture::height_)
        .Field("filterMode", &Texture::filterMode)
        .Field("wrapMode", &Texture::wrapMode);
    Class<RenderTexture>("Engine.RenderTexture")
        .Field("depth", &RenderTexture::depth_)
        .Field("format", &RenderTexture::format_)
        .Field("readWrite", &RenderTexture::readWrite_)
        .Field("useMipMap", &RenderTexture::useMipMap)
        .Field("anisoLevel", &RenderTexture::anisoLevel)
        .Field("isCubemap", &RenderTexture::isCubemap);
    Class<Texture2D>("Engine.Texture2D").Field("pixels", &Texture2D::pixels_).Field("file", &Texture2D::file_);
    Class<MaterialTexture>("Engine.MaterialTexture")
        .Field("texture", &MaterialTexture::texture)
        .Field("offset", &MaterialTexture::offset)
        .Field("scale", &MaterialTexture::scale);
    Class<Material>("Engine.Material")
        .Field("shader", &Material::shader_)
        .Field("colors", &Material::colors_)
        .Field("floats", &Material::floats_)
        .Field("textures", &Material::textures_)
        .Field("ints", &Material::ints_)
        .Field("vectors", &Material::vectors_);
    Class<Sprite>("Engine.Sprite")
        .Field("texture", &Sprite::texture_)
        .Field("rect", &Sprite::rect_)
        .Field("border", &Sprite::border_)
        .Field("pivot", &Sprite::pivot_)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit_);
    Class<GradientColorKey>("Engine.GradientColorKey")
        .Field("color", &GradientColorKey::color)
        .Field("time", &GradientColorKey::time);
    Class<GradientAlphaKey>("Engine.GradientAlphaKey")
        .Field("alpha", &GradientAlphaKey::alpha)
        .Field("time", &GradientAlphaKey::time);
    Enum<GradientMode>("Engine.GradientMode", {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
    Class<Gradient>("Engine.Gradient")
        .Field("colorKeys", &Gradient::colorKeys_)
        .Field("alphaKeys", &Gradient::alphaKeys_)
        .Field("mode", &Gradient::mode);

    Class<Mesh>("Engine.Mesh");
    Class<MeshFilter>("Engine.MeshFilter").Field("sharedMesh", &MeshFilter::sharedMesh);
    Class<Renderer>("Engine.Renderer")
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("sharedMaterials", &Renderer::sharedMaterials)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows)
        .Field("useLightProbes", &Renderer::useLightProbes)
        .Field("probeAnchor", &Renderer::probeAnchor);
    Class<MeshRenderer>("Engine.MeshRenderer");

    HandleTypes::Register<Shader>();
    HandleTypes::Register<Texture>();
    HandleTypes::Register<Texture2D>();
    HandleTypes::Register<RenderTexture>();
    HandleTypes::Register<Material>();
    HandleTypes::Register<Sprite>();
    HandleTypes::Register<Camera>();
}
