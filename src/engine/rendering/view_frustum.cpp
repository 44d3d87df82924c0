#include "engine/rendering/view_frustum.h"

namespace Engine {
ViewFrustum::ViewFrustum(const Matrix4x4& viewProjection)
{
    // A point is inside when -w <= x, y, z <= w: each bound is row 3 plus or minus a row.
    const Vector4 w = viewProjection.GetRow(3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 r = viewProjection.GetRow(axis);
        const Vector4 low = w + r;
        const Vector4 high = w - r;
        sides_[static_cast<std::size_t>(axis * 2)] = {{low.x, low.y, low.z}, low.w};
        sides_[static_cast<std::size_t>(axis * 2 + 1)] = {{high.x, high.y, high.z}, high.w};
    }
}

bool ViewFrustum::Overlaps(const Bounds& bounds) const
{
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    for (const Side& side : sides_) {
        // The corner furthest along the inward normal: when even it is outside, all are.
        const Vector3 corner{side.normal.x >= 0.0f ? hi.x : lo.x, side.normal.y >= 0.0f ? hi.y : lo.y,
                             side.normal.z >= 0.0f ? hi.z : lo.z};
        if (Vector3::Dot(side.normal, corner) + side.distance < 0.0f)
            return false;
    }
    return true;
}

} // namespace Engine
