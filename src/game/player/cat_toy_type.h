#pragma once

#include <cstdint>

namespace Mewsly {

// The toy a cat likes best; playing with it earns more fun.
enum class CatToyType : std::int32_t { None = 0, Teaser = 1, Laserpointer = 2, Smasher = 3 };

} // namespace Mewsly
