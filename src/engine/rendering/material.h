#pragma once

#include "engine/core/asset.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/rendering/shader_table.h"

#include <rttr/registration_friend>

#include <map>
#include <string>

namespace Engine {

class Shader;
class Texture;

// The value of a texture property: the texture and how it is laid over the surface.
struct MaterialTexture {
    Handle<Texture> texture;
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
};

// How a renderer draws: a shader, named by its registered name in the shader table, and
// the values of the shader's properties by name. A value is taken only for a property the
// shader has, of the kind it has; any other is ignored. A property never set reads its
// kind's default: white, 0, no texture at offset (0, 0) and scale (1, 1), a zero vector,
// the identity matrix.
class Material : public DataAsset {
    RTTR_ENABLE(DataAsset)
    RTTR_REGISTRATION_FRIEND
public:
    // A material of the shader; without a shader it takes no property.
    static Material* Create(Shader* shader);

    // Null when the shader's name is not in the shader table.
    Shader* shader() const;
    const std::string& shaderName() const { return shader_; }
    // Values set before are kept; those the new shader does not have are ignored while it is used.
    void SetShader(Shader* shader);

    bool HasProperty(const std::string& name) const;

    // The property sprites and canvas graphics draw their texture through.
    static inline const std::string mainTextureProperty = "_MainTex";
    // The texture of mainTextureProperty; none when the shader lacks that property.
    Texture* mainTexture() const { return GetTexture(mainTextureProperty); }
    void SetMainTexture(Texture* texture) { SetTexture(mainTextureProperty, texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(mainTextureProperty); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(mainTextureProperty, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(mainTextureProperty); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(mainTextureProperty, scale); }

    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    int GetInt(const std::string& name) const;
    void SetInt(const std::string& name, int value);
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& value);
    Matrix4x4 GetMatrix(const std::string& name) const;
    void SetMatrix(const std::string& name, const Matrix4x4& value);
    Texture* GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, Texture* texture);
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& offset);
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& scale);

    // An authored shader the table does not list, and authored values of properties the
    // shader does not have, are reported as warnings and kept.
    void OnAfterDeserialize();

private:
    bool Takes(const std::string& name, ShaderPropertyType type) const;
    MaterialTexture TextureOf(const std::string& name) const;
    template <class Value>
    Value Read(const std::map<std::string, Value>& values, const std::string& name, ShaderPropertyType type,
               const Value& fallback) const;
    template <class Value>
    void Write(std::map<std::string, Value>& values, const std::string& name, ShaderPropertyType type,
               const Value& value);

    std::string shader_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, MaterialTexture> textures_;
    std::map<std::string, int> ints_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, Matrix4x4> matrices_;
};

} // namespace Engine
