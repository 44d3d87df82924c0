/*
 * Finds the nearest ray-cast hit by sorting the caller's own vector.
 */
#include "foundation/extensions/raycast_extension.h"

#include <algorithm>

namespace Qor::Extensions {

Engine::RaycastHit RaycastExtension::ClosestHit(std::vector<Engine::RaycastHit>& hits)
{
    if (hits.empty())
        return {};
    SortByDistance(hits);
    return hits.front();
}

void RaycastExtension::SortByDistance(std::vector<Engine::RaycastHit>& hits)
{
    // Stability matters to ClosestHit: of two hits equally near, the one earlier in the input
    // wins.
    std::stable_sort(hits.begin(), hits.end(), [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
        return a.distance < b.distance;
    });
}

} // namespace Qor::Extensions
