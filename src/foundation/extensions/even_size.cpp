#include "foundation/extensions/even_size.h"

#include "engine/math/mathf.h"

#include <cmath>
#include <limits>

namespace Qor::Extensions {

int EvenSize::Round(float size)
{
    const int rounded = Engine::Mathf::RoundToInt(size);
    if (rounded % 2 == 0)
        return rounded;
    // The largest int is odd and has no even number above it.
    return rounded < std::numeric_limits<int>::max() ? rounded + 1 : rounded - 1;
}

std::optional<float> EvenSize::WidthForHeight(float width, float height, float currentHeight)
{
    const int evenHeight = Round(height);
    if (evenHeight == 0)
        return std::nullopt;
    return std::floor(static_cast<float>(Round(width)) / static_cast<float>(evenHeight) * currentHeight);
}

} // namespace Qor::Extensions
