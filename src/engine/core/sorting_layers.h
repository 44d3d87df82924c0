#pragma once

#include <string>
#include <vector>

namespace Engine {

class Object;

// The named sorting layers of renderers and canvases, in drawing order: a layer's value is
// its place in the list, and lower values draw first. "Default" is always there. Names come
// from content's project file ("sortingLayers") over the built-in list of "Default" alone.
class SortingLayers {
public:
    static constexpr const char* defaultName = "Default";

    // -1 for an unknown name.
    static int NameToValue(const std::string& name);
    // "" for a value out of range.
    static std::string ValueToName(int value);
    static std::vector<std::string> Names();
    // The value of a renderer's or canvas's layer; an unknown name draws in "Default", with
    // a warning once per name.
    static int ValueForDrawing(const std::string& name, const Object* context = nullptr);

    // Repeated and empty names are dropped, and "Default" is put first when missing, each
    // with a warning.
    static void SetNames(const std::vector<std::string>& names);
    static void ResetToDefaults();
};

} // namespace Engine
