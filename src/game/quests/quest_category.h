#pragma once

#include <cstdint>

namespace Mewsly {

// The three parallel lines of global quests.
enum class QuestCategory : std::int32_t {
    First = 1,
    Second = 2,
    Third = 3,
};

} // namespace Mewsly
