#pragma once

#include <string>
#include <vector>

namespace Engine {

// The engine's quality levels of the current runtime: an ordered list of named levels,
// the current one, and the global maximum shader level of detail that rendering honours.
class QualitySettings {
public:
    // Six levels, from "VeryLow" (0) to "Ultra" (5), unless set otherwise.
    static const std::vector<std::string>& names();
    // At least one name; an empty list is refused with a warning. The current level is
    // kept within the new list.
    static void SetNames(std::vector<std::string> levelNames);

    static int GetQualityLevel();
    // Clamped to the levels there are.
    static void SetQualityLevel(int level);

    // No limit (the largest int) until set.
    static int globalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);
};

} // namespace Engine
