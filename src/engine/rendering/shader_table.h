#pragma once

#include "engine/core/asset.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The kinds of value a material property holds.
enum class ShaderPropertyType {
    Color,
    Float,
    Texture, // a texture with its offset and scale
    Int,
    Vector, // four floats
    Matrix, // 4 x 4 floats
};

struct ShaderPropertyEntry {
    std::string name; // "_Color", "_MainTex"
    ShaderPropertyType type = ShaderPropertyType::Float;
};

struct ShaderEntry {
    std::string name; // the registered name materials use, "Mewsly/Unlit/Fur"
    std::vector<ShaderPropertyEntry> properties;
    std::map<std::string, std::string> tags; // "RenderType": "Opaque"
};

// The authored list of the game's shaders and the properties each takes, the resource
// "ShaderTable". Shaders are found by name in it; the programs themselves belong to the
// drawing backend and, for the CPU-pixel mode, to ShaderPrograms.
class ShaderTable : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    static constexpr std::string_view resourceName = "ShaderTable";

    std::vector<ShaderEntry> shaders;

    // The entry of the name, or null.
    const ShaderEntry* Find(std::string_view name) const;

    // Entries without a name and repeated shader or property names are dropped with a
    // warning; the first of a name is kept.
    void OnAfterDeserialize();
};

} // namespace Engine
