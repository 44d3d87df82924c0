#pragma once

#include <string>
#include <vector>

namespace Engine {

// How textures are filtered at oblique angles: never, where a texture asks for it, or always.
enum class AnisotropicFiltering { Disable = 0, Enable = 1, ForceEnable = 2 };

// What one quality level asks of the renderer.
struct QualityLevel {
    std::string name;
    float shadowDistance = 40.0f; // how far from the camera shadows are drawn
    int masterTextureLimit = 0;   // textures are drawn at 1/2^limit of their size
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
};

// The engine's quality levels of the current runtime: an ordered list of named levels,
// the current one, and the global maximum shader level of detail that rendering honours.
// The shadow distance, texture limit and filtering mode are those of the current level;
// setting one changes the current level's value.
class QualitySettings {
public:
    // Six levels, from "VeryLow" (0) to "Ultra" (5), unless set otherwise.
    static const std::vector<std::string>& names();
    // At least one name; an empty list is refused with a warning. The current level is
    // kept within the new list. Levels that keep their name keep their values.
    static void SetNames(std::vector<std::string> levelNames);
    // The same rule, with each level's values.
    static void SetLevels(std::vector<QualityLevel> levels);
    static const std::vector<QualityLevel>& levels();

    static int GetQualityLevel();
    // Clamped to the levels there are.
    static void SetQualityLevel(int level);

    static float shadowDistance();
    // A negative distance is taken as 0.
    static void SetShadowDistance(float distance);
    static int masterTextureLimit();
    // A negative limit is taken as 0.
    static void SetMasterTextureLimit(int limit);
    static AnisotropicFiltering anisotropicFiltering();
    static void SetAnisotropicFiltering(AnisotropicFiltering mode);

    // No limit (the largest int) until set.
    static int globalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);
};

} // namespace Engine
