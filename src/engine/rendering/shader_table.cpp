/*
 * Finds shaders by exact name and cleans the authored list after it is read, so that a name has
 * one entry. The shaders are filtered first and then the properties of those that remain, both
 * through the same helper; tags are not checked.
 */
#include "engine/rendering/shader_table.h"

#include "engine/core/log.h"

#include <algorithm>
#include <unordered_set>

namespace Engine {
namespace {

// Keeps the first entry of each name; `describe` names a dropped entry in the warning.
template <class Entry, class Describe>
void DropUnnamedAndRepeated(std::vector<Entry>& entries, Describe describe)
{
    std::unordered_set<std::string> seen;
    std::erase_if(entries, [&](const Entry& entry) {
        if (entry.name.empty()) {
            Log::Warning(describe(entry) + " has no name; it is left out");
            return true;
        }
        // The comparison is exact, so "_Color" and "_color" both stay.
        if (!seen.insert(entry.name).second) {
            Log::Warning(describe(entry) + " is listed twice; the first is kept");
            return true;
        }
        return false;
    });
}

} // namespace

const ShaderEntry* ShaderTable::Find(std::string_view name) const
{
    // A linear search. The pointer returned leads into the vector, so it does not outlive a change
    // to the list.
    const auto found = std::find_if(shaders.begin(), shaders.end(), [&](const ShaderEntry& e) { return e.name == name; });
    return found == shaders.end() ? nullptr : &*found;
}

void ShaderTable::OnAfterDeserialize()
{
    const std::string table = "Shader table '" + name() + "': ";
    DropUnnamedAndRepeated(shaders, [&](const ShaderEntry& e) { return table + "the shader '" + e.name + "'"; });
    for (ShaderEntry& shader : shaders)
        DropUnnamedAndRepeated(shader.properties, [&](const ShaderPropertyEntry& p) {
            return table + "the property '" + p.name + "' of the shader '" + shader.name + "'";
        });
}

} // namespace Engine
