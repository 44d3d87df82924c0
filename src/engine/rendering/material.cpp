/*
 * Keeps a material's property values in one map per type and lets the current shader decide which
 * of them count. Getters and setters resolve the stored shader name, compare the property's type,
 * and only then touch a map, so a value of the wrong type is neither stored nor returned. Changing
 * the shader leaves the maps alone, so they can hold values the present shader hides. After
 * loading, such values are reported in the log and stay in place.
 */
#include "engine/rendering/material.h"

#include "engine/core/log.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"

namespace Engine {
namespace {

// Needs a non-null shader, since it asks it for the type of each stored name. A name in the float
// map that the shader declares as a colour is reported as well.
template <class Value>
void WarnOfIgnored(const Material& material, const Shader* shader, const std::map<std::string, Value>& values,
                   ShaderPropertyType type, std::string_view kind)
{
    for (const auto& entry : values) {
        const std::string& name = entry.first;
        if (shader->PropertyType(name) == type)
            continue;
        Log::Warning("Material '" + material.name() + "': the shader '" + material.shaderName() + "' has no " +
                         std::string(kind) + " property '" + name + "'; the value is ignored",
                     &material);
    }
}

} // namespace

Material* Material::Create(Shader* shader)
{
    auto* material = DataAsset::Create<Material>();
    material->SetShader(shader);
    return material;
}

// Resolved by name on each call, so the material holds no shader pointer that could go stale. An
// empty name skips the lookup.
Shader* Material::shader() const { return shader_.empty() ? nullptr : Shader::Find(shader_); }

// A null or destroyed shader stores the empty name; from then on shader() is null and the setters
// ignore their values.
void Material::SetShader(Shader* shader) { shader_ = Engine::IsAlive(shader) ? shader->name() : std::string(); }

bool Material::HasProperty(const std::string& name) const
{
    const Shader* found = shader();
    return found && found->HasProperty(name);
}

bool Material::Takes(const std::string& name, ShaderPropertyType type) const
{
    const Shader* found = shader();
    return found && found->PropertyType(name) == type;
}

Color Material::GetColor(const std::string& name) const
{
    // Checked before the map, because colors_ may still hold a value set under an earlier shader;
    // it stays hidden and white is returned.
    if (!Takes(name, ShaderPropertyType::Color))
        return Color::white;
    const auto it = colors_.find(name);
    return it == colors_.end() ? Color::white : it->second;
}

void Material::SetColor(const std::string& name, const Color& value)
{
    if (Takes(name, ShaderPropertyType::Color))
        colors_[name] = value;
}

float Material::GetFloat(const std::string& name) const
{
    if (!Takes(name, ShaderPropertyType::Float))
        return 0.0f;
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& name, float value)
{
    if (Takes(name, ShaderPropertyType::Float))
        floats_[name] = value;
}

// Follows the same two steps as GetColor and GetFloat for the other maps; failing either the type
// check or the lookup gives the fallback.
template <class Value>
Value Material::Read(const std::map<std::string, Value>& values, const std::string& name, ShaderPropertyType type,
                     const Value& fallback) const
{
    if (!Takes(name, type))
        return fallback;
    const auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

template <class Value>
void Material::Write(std::map<std::string, Value>& values, const std::string& name, ShaderPropertyType type,
                     const Value& value)
{
    // Without this check, operator[] would add an entry that Read refuses to return under the
    // current shader.
    if (Takes(name, type))
        values[name] = value;
}

int Material::GetInt(const std::string& name) const { return Read(ints_, name, ShaderPropertyType::Int, 0); }

void Material::SetInt(const std::string& name, int value) { Write(ints_, name, ShaderPropertyType::Int, value); }

Vector4 Material::GetVector(const std::string& name) const
{
    return Read(vectors_, name, ShaderPropertyType::Vector, Vector4());
}

void Material::SetVector(const std::string& name, const Vector4& value)
{
    Write(vectors_, name, ShaderPropertyType::Vector, value);
}

Matrix4x4 Material::GetMatrix(const std::string& name) const
{
    return Read(matrices_, name, ShaderPropertyType::Matrix, Matrix4x4::identity);
}

void Material::SetMatrix(const std::string& name, const Matrix4x4& value)
{
    Write(matrices_, name, ShaderPropertyType::Matrix, value);
}

// Returns a copy with the defaults filled in, so the texture, offset and scale getters share one
// check.
MaterialTexture Material::TextureOf(const std::string& name) const
{
    if (!Takes(name, ShaderPropertyType::Texture))
        return {};
    const auto it = textures_.find(name);
    return it == textures_.end() ? MaterialTexture{} : it->second;
}

Texture* Material::GetTexture(const std::string& name) const { return TextureOf(name).texture.Get(); }

void Material::SetTexture(const std::string& name, Texture* texture)
{
    // operator[] creates a missing entry with default offset and scale, and only the texture is
    // assigned. An offset of (0.5, 0) set earlier therefore survives, and the three texture
    // setters work in any order.
    if (Takes(name, ShaderPropertyType::Texture))
        textures_[name].texture = Handle<Texture>(texture);
}

Vector2 Material::GetTextureOffset(const std::string& name) const { return TextureOf(name).offset; }

void Material::SetTextureOffset(const std::string& name, const Vector2& offset)
{
    if (Takes(name, ShaderPropertyType::Texture))
        textures_[name].offset = offset;
}

Vector2 Material::GetTextureScale(const std::string& name) const { return TextureOf(name).scale; }

void Material::SetTextureScale(const std::string& name, const Vector2& scale)
{
    if (Takes(name, ShaderPropertyType::Texture))
        textures_[name].scale = scale;
}

void Material::OnAfterDeserialize()
{
    const Shader* found = shader();
    // WarnOfIgnored dereferences the shader, so the method must leave here without one; a single
    // warning then stands for all the values.
    if (!found) {
        Log::Warning("Material '" + name() + "': the shader '" + shader_ +
                         "' is not in the shader table; the material takes no property",
                     this);
        return;
    }
    // Each map is paired with the type its setter checks; a new kind of property needs its own
    // call here.
    WarnOfIgnored(*this, found, colors_, ShaderPropertyType::Color, "colour");
    WarnOfIgnored(*this, found, floats_, ShaderPropertyType::Float, "float");
    WarnOfIgnored(*this, found, textures_, ShaderPropertyType::Texture, "texture");
    WarnOfIgnored(*this, found, ints_, ShaderPropertyType::Int, "int");
    WarnOfIgnored(*this, found, vectors_, ShaderPropertyType::Vector, "vector");
    WarnOfIgnored(*this, found, matrices_, ShaderPropertyType::Matrix, "matrix");
}

} // namespace Engine
