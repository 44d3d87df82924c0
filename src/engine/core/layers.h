#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace Engine {

// The 32 named layers. Names come from content's project file over built-in defaults.
class Layers {
public:
    static constexpr int Count = 32;
    // -1 for an unknown or empty name.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static void ResetToDefaults();
};

// The defined tags. Setting an undefined tag on an object is an error.
class Tags {
public:
    static bool IsDefined(const std::string& tag);
    static void Define(const std::string& tag);
    static std::vector<std::string> All();
    static void ResetToDefaults();
};

} // namespace Engine
