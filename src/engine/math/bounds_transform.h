#pragma once

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"

namespace Engine {

// The axis-aligned box holding the eight corners of `local` mapped by the affine matrix.
inline Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix)
{
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    Bounds result(matrix.MultiplyPoint3x4(lo), Vector3::zero);
    for (int corner = 1; corner < 8; ++corner)
        result.Encapsulate(matrix.MultiplyPoint3x4(
            {(corner & 4) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 1) ? hi.z : lo.z}));
    return result;
}

} // namespace Engine
