/*
 * Gives each gender a fixed number, starting at 1; zero names neither.
 */
#pragma once

#include <cstdint>

namespace Mewsly {

enum class Gender : std::int32_t { Male = 1, Female = 2 };

} // namespace Mewsly
