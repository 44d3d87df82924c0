#pragma once

#include <cstdint>

namespace Mewsly {

// What adding experience brought beyond the points, as flags.
enum class PlayerProgressResult : std::int32_t { None = 0, LevelUp = 1 };

} // namespace Mewsly
