/*
 * Keeps one table of layer names for the whole process, in which a name's position is its drawing
 * value. Lookups search the list; SetNames and ResetToDefaults replace it whole, so a value
 * fetched earlier may stand for another layer afterwards.
 */
#include "engine/core/sorting_layers.h"

#include "engine/core/log.h"

#include <algorithm>
#include <set>

namespace Engine {
namespace {

struct Table {
    std::vector<std::string> names{SortingLayers::defaultName};
    std::set<std::string> warned;
};

Table& State()
{
    static Table table;
    return table;
}

} // namespace

int SortingLayers::NameToValue(const std::string& name)
{
    const auto& names = State().names;
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string SortingLayers::ValueToName(int value)
{
    const auto& names = State().names;
    return value >= 0 && value < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(value)] : std::string();
}

std::vector<std::string> SortingLayers::Names() { return State().names; }

int SortingLayers::ValueForDrawing(const std::string& name, const Object* context)
{
    const int value = NameToValue(name);
    if (value >= 0)
        return value;
    // The insertion succeeds only for a name not yet in the set, which limits the warning to the
    // first use.
    if (State().warned.insert(name).second)
        Log::Warning("Sorting layer '" + name + "' is not defined; drawing in 'Default'", context);
    // Looked up by name because "Default" need not come first: in {"Back", "Default", "Front"} its
    // value is 1.
    return NameToValue(defaultName);
}

void SortingLayers::SetNames(const std::vector<std::string>& names)
{
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        if (name.empty() || std::find(kept.begin(), kept.end(), name) != kept.end()) {
            Log::Warning("Sorting layers: the name '" + name + "' is empty or repeated; dropped");
            continue;
        }
        kept.push_back(name);
    }
    // Inserting in front shifts the rest: {"A", "", "A"} is first reduced to {"A"} and then
    // becomes {"Default", "A"}, so "A" has the value 1.
    if (std::find(kept.begin(), kept.end(), defaultName) == kept.end()) {
        Log::Warning("Sorting layers: 'Default' is missing; it is put first");
        kept.insert(kept.begin(), defaultName);
    }
    State().names = std::move(kept);
    // Under the new list an earlier warning may no longer hold, so names still unknown are
    // reported once more.
    State().warned.clear();
}

void SortingLayers::ResetToDefaults()
{
    State().names = {defaultName};
    State().warned.clear();
}

} // namespace Engine
