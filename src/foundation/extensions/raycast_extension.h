#pragma once

#include "engine/physics/physics.h"

#include <vector>

namespace Qor::Extensions {

// Picking among ray-cast hits.
class RaycastExtension {
public:
    RaycastExtension() = delete;

    // Sorts the hits in place, nearest first, and returns the first; an empty hit (no
    // collider, every number 0) when there is none.
    static Engine::RaycastHit ClosestHit(std::vector<Engine::RaycastHit>& hits);
    // In place by ascending distance; hits at the same distance keep their order.
    static void SortByDistance(std::vector<Engine::RaycastHit>& hits);
};

} // namespace Qor::Extensions
