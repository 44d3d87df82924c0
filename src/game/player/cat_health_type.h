#pragma once

#include <cstdint>

namespace Mewsly {

// The illness a cat may check in with; None when it is healthy.
enum class CatHealthType : std::int32_t { None = 0, EarMites = 1, Vaccination = 4, WormAttack = 8 };

} // namespace Mewsly
