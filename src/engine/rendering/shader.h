#pragma once

#include "engine/core/asset.h"
#include "engine/math/vector4.h"
#include "engine/rendering/shader_table.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

// A shader of the shader table: its registered name (the object's name) and the
// properties its materials take.
class Shader : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    // The shader the table lists under the name, made on first use and the same object
    // afterwards; null for a name the table does not list, with a warning the first time
    // the name is asked for.
    static Shader* Find(const std::string& name);

    const std::vector<ShaderPropertyEntry>& properties() const { return properties_; }
    bool HasProperty(std::string_view name) const { return PropertyType(name).has_value(); }
    std::optional<ShaderPropertyType> PropertyType(std::string_view name) const;
    // The value of a tag such as "RenderType"; empty when the shader has no such tag.
    std::string GetTag(std::string_view tag) const;
    const std::map<std::string, std::string>& tags() const { return tags_; }

    // Values every shader reads by name, beside its materials' own, kept for the runtime's
    // life. A value never set reads 0, a zero vector or no texture; a value set under an
    // empty name is refused with a warning.
    static void SetGlobalFloat(const std::string& name, float value);
    static float GetGlobalFloat(const std::string& name);
    static void SetGlobalVector(const std::string& name, const Vector4& value);
    static Vector4 GetGlobalVector(const std::string& name);
    // The texture is held weakly: once destroyed it reads as none.
    static void SetGlobalTexture(const std::string& name, Texture* texture);
    static Texture* GetGlobalTexture(const std::string& name);

private:
    std::vector<ShaderPropertyEntry> properties_;
    std::map<std::string, std::string> tags_;
};

} // namespace Engine
