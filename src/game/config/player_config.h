#pragma once

#include <array>
#include <cstdint>

namespace Mewsly {

// The fixed table of the 36 player levels.
class PlayerConfig {
public:
    PlayerConfig() = delete;

    // The experience at which each level begins; entry k belongs to level k + 1.
    static constexpr std::array<std::int32_t, 36> xpTable{
        0,    50,   100,  160,  220,  300,  500,  600,  700,  830,  970,  1100,
        1410, 1560, 1740, 1920, 2100, 2280, 2490, 2670, 3840, 4120, 4400, 4720,
        5000, 5320, 5600, 5920, 7800, 8200, 8650, 9050, 9500, 9900, 10350, 10800};
    static inline float timeScale = 1.0f; // nothing reads it

    // The number of leading entries at most xp: 0 for negative experience, 36 from 10800 on.
    static std::int32_t GetLevel(std::int64_t xp);
    // The experience at which the level after currentLevel begins; at level 36 it is the
    // start of level 36 itself. A negative level reads the first entry.
    static std::int32_t GetNeededXP(std::int32_t currentLevel);
    static std::int32_t GetMaxXP();
    // How much of the current level the experience has reached, 0 to 1: full at the top
    // level and wherever a level's two thresholds are equal, 0 for negative experience.
    // Screens use this instead of dividing by the level's width, which is 0 at the top.
    static float GetLevelProgress(std::int64_t xp);
};

} // namespace Mewsly
