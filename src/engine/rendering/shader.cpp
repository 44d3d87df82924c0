/*
 * Turns shader table entries into Shader objects and stores global shader values by name, both per
 * runtime. Find looks among the shaders already made, then loads the table and copies the entry's
 * properties and tags into a new object, so later queries on that shader do not need the table.
 * The global setters share a name check and the getters share Read. The three kinds of value have
 * separate maps, so a float and a vector may have the same name.
 */
#include "engine/rendering/shader.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/rendering/texture.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Engine {
namespace {

struct ShaderLibrary {
    std::unordered_map<std::string, Handle<Shader>> made;
    std::unordered_set<std::string> reportedUnknown;
    bool reportedMissingTable = false;
};

struct ShaderGlobals {
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, Vector4> vectors;
    std::unordered_map<std::string, Handle<Texture>> textures;
};

ShaderGlobals& Globals() { return Runtime::Current().Service<ShaderGlobals>(); }

bool Nameable(const std::string& name, std::string_view kind)
{
    if (!name.empty())
        return true;
    Log::Warning("Shader: a global " + std::string(kind) + " needs a name; the value is ignored");
    return false;
}

// Looks up without inserting. A missing name gives the map's value type value-initialised, which
// is 0 for a float and an empty handle for a texture.
template <class Map>
typename Map::mapped_type Read(const Map& values, const std::string& name)
{
    const auto it = values.find(name);
    return it == values.end() ? typename Map::mapped_type{} : it->second;
}

} // namespace

Shader* Shader::Find(const std::string& name)
{
    auto& library = Runtime::Current().Service<ShaderLibrary>();
    // A handle whose shader was destroyed fails this test; the shader is then made again and
    // replaces it in the library.
    if (auto it = library.made.find(name); it != library.made.end() && it->second)
        return it->second.Get();
    const auto* table = Resources::Load<ShaderTable>(std::string(ShaderTable::resourceName));
    if (!table) {
        if (!library.reportedMissingTable)
            Log::Error("Shader: the resource '" + std::string(ShaderTable::resourceName) +
                       "' is missing; no shader can be found");
        library.reportedMissingTable = true;
        return nullptr;
    }
    const ShaderEntry* entry = table->Find(name);
    if (!entry) {
        // The insertion succeeds only for a name not yet in the set, which gives one warning per
        // name.
        if (library.reportedUnknown.insert(name).second)
            Log::Warning("Shader: no shader is named '" + name + "'");
        return nullptr;
    }
    auto* shader = DataAsset::Create<Shader>();
    shader->SetName(name);
    shader->properties_ = entry->properties;
    shader->tags_ = entry->tags;
    library.made[name] = Handle<Shader>(shader);
    return shader;
}

std::optional<ShaderPropertyType> Shader::PropertyType(std::string_view name) const
{
    const auto found = std::find_if(properties_.begin(), properties_.end(),
                                    [&](const ShaderPropertyEntry& p) { return p.name == name; });
    if (found == properties_.end())
        return std::nullopt;
    return found->type;
}

std::string Shader::GetTag(std::string_view tag) const
{
    // The map is keyed by std::string without a transparent comparison, so the view is copied into
    // a string for the lookup.
    const auto found = tags_.find(std::string(tag));
    return found == tags_.end() ? std::string() : found->second;
}

void Shader::SetGlobalFloat(const std::string& name, float value)
{
    if (Nameable(name, "float"))
        Globals().floats[name] = value;
}

float Shader::GetGlobalFloat(const std::string& name) { return Read(Globals().floats, name); }

void Shader::SetGlobalVector(const std::string& name, const Vector4& value)
{
    if (Nameable(name, "vector"))
        Globals().vectors[name] = value;
}

Vector4 Shader::GetGlobalVector(const std::string& name) { return Read(Globals().vectors, name); }

void Shader::SetGlobalTexture(const std::string& name, Texture* texture)
{
    if (Nameable(name, "texture"))
        Globals().textures[name] = Handle<Texture>(texture);
}

Texture* Shader::GetGlobalTexture(const std::string& name) { return Read(Globals().textures, name).Get(); }

} // namespace Engine
