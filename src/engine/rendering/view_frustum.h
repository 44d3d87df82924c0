#pragma once

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"

#include <array>

namespace Engine {

// The six planes that bound what a projection × view matrix maps inside clip space
// (x, y and z in -w..w), each facing inwards and not normalized.
class ViewFrustum {
public:
    explicit ViewFrustum(const Matrix4x4& viewProjection);

    // True when the box lies inside or crosses the frustum; a box of no size is a point.
    bool Overlaps(const Bounds& bounds) const;

private:
    struct Side {
        Vector3 normal;
        float distance = 0.0f;
    };
    std::array<Side, 6> sides_{};
};

} // namespace Engine
