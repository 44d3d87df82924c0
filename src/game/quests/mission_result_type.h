#pragma once

#include <cstdint>

namespace Mewsly {

// How well a guest's stay went.
enum class MissionResultType : std::int32_t { Low = 0, Default = 1, Bonus = 2 };

} // namespace Mewsly
