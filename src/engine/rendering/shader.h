#pragma once

#include "engine/core/asset.h"
#include "engine/rendering/shader_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A shader of the shader table: its registered name (the object's name) and the
// properties its materials take.
class Shader : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    // The shader the table lists under the name, made on first use and the same object
    // afterwards; null for a name the table does not list.
    static Shader* Find(const std::string& name);

    const std::vector<ShaderPropertyEntry>& properties() const { return properties_; }
    bool HasProperty(std::string_view name) const { return PropertyType(name).has_value(); }
    std::optional<ShaderPropertyType> PropertyType(std::string_view name) const;

private:
    std::vector<ShaderPropertyEntry> properties_;
};

} // namespace Engine
