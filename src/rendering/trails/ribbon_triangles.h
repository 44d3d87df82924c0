#pragma once

#include <cstddef>
#include <vector>

namespace Qor::Rendering {

// The triangles of a ribbon whose vertices come in pairs along it (2q and 2q + 1 across at
// pair q): two triangles per quad between neighbouring pairs, `quads` quads in all.
inline void FillRibbonTriangles(std::vector<int>& indices, int quads)
{
    indices.assign(static_cast<std::size_t>(quads > 0 ? 6 * quads : 0), 0);
    for (int q = 0; q < quads; ++q) {
        const auto at = static_cast<std::size_t>(6 * q);
        indices[at] = 2 * q;
        indices[at + 1] = 2 * q + 1;
        indices[at + 2] = 2 * q + 2;
        indices[at + 3] = 2 * q + 2;
        indices[at + 4] = 2 * q + 1;
        indices[at + 5] = 2 * q + 3;
    }
}

} // namespace Qor::Rendering
