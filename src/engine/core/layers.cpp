/*
 * Keeps the layer names and the list of defined tags in process-wide tables that start from
 * built-in defaults. Layers are looked up by slot number and can be combined into bit masks, while
 * tags form a plain list without duplicates. Resetting discards the changes made since the start.
 */
#include "engine/core/layers.h"

#include <algorithm>
#include <mutex>

namespace Engine {
namespace {

std::array<std::string, Layers::Count>& LayerNames()
{
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

const std::vector<std::string>& DefaultTags()
{
    static const std::vector<std::string> tags{"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera",
                                               "Player", "GameController"};
    return tags;
}

std::vector<std::string>& TagList()
{
    static std::vector<std::string> tags = DefaultTags();
    return tags;
}

} // namespace

int Layers::NameToLayer(const std::string& name)
{
    // Unnamed slots hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty())
        return -1;
    const auto& names = LayerNames();
    // When two layers share a name, the lowest number wins.
    for (int i = 0; i < Count; ++i)
        if (names[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

std::string Layers::LayerToName(int layer)
{
    if (layer < 0 || layer >= Count)
        return {};
    return LayerNames()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, std::string name)
{
    if (layer >= 0 && layer < Count)
        LayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

int Layers::GetMask(std::initializer_list<std::string> names)
{
    unsigned mask = 0;
    // "Default" and "UI" are layers 0 and 5, giving 1 | 32 = 33. The shift is unsigned so that
    // layer 31 can use the top bit; the returned int is then negative.
    for (const auto& n : names)
        if (const int layer = NameToLayer(n); layer >= 0)
            mask |= 1u << layer;
    return static_cast<int>(mask);
}

void Layers::ResetToDefaults()
{
    auto& names = LayerNames();
    // Clearing first also removes names given to slots that have no default.
    names.fill({});
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

bool Tags::IsDefined(const std::string& tag)
{
    const auto& tags = TagList();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void Tags::Define(const std::string& tag)
{
    // Empty and already defined tags are ignored, so repeated calls leave the list unchanged.
    if (!tag.empty() && !IsDefined(tag))
        TagList().push_back(tag);
}

std::vector<std::string> Tags::All() { return TagList(); }

void Tags::ResetToDefaults() { TagList() = DefaultTags(); }

} // namespace Engine
