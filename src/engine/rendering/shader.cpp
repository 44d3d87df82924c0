#include "engine/rendering/shader.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {
namespace {

struct ShaderLibrary {
    std::unordered_map<std::string, Handle<Shader>> made;
    bool reportedMissingTable = false;
};

} // namespace

Shader* Shader::Find(const std::string& name)
{
    auto& library = Runtime::Current().Service<ShaderLibrary>();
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
    if (!entry)
        return nullptr;
    auto* shader = DataAsset::Create<Shader>();
    shader->SetName(name);
    shader->properties_ = entry->properties;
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

} // namespace Engine
