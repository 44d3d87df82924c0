/*
 * Derives level, next threshold and progress from the experience table, which has to stay in
 * ascending order because the level search stops at the first larger entry.
 */
#include "game/config/player_config.h"

#include <algorithm>

namespace Mewsly {

std::int32_t PlayerConfig::GetLevel(std::int64_t xp)
{
    std::int32_t level = 0;
    for (const std::int32_t start : xpTable) {
        if (start > xp)
            break;
        ++level;
    }
    return level;
}

std::int32_t PlayerConfig::GetNeededXP(std::int32_t currentLevel)
{
    const std::int32_t last = static_cast<std::int32_t>(xpTable.size()) - 1;
    return xpTable[static_cast<std::size_t>(std::clamp(currentLevel, 0, last))];
}

std::int32_t PlayerConfig::GetMaxXP() { return xpTable.empty() ? 0 : xpTable.back(); }

float PlayerConfig::GetLevelProgress(std::int64_t xp)
{
    const std::int32_t level = GetLevel(xp);
    if (level <= 0)
        return 0.0f;
    // Levels count from 1 and entries from 0. For 120 experience the level is 3, start is 100 and
    // next is 160, giving 20 / 60, about 0.33.
    const std::int64_t start = xpTable[static_cast<std::size_t>(level - 1)];
    const std::int64_t next = GetNeededXP(level);
    if (next <= start)
        return 1.0f;
    const double fraction = static_cast<double>(xp - start) / static_cast<double>(next - start);
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

} // namespace Mewsly
