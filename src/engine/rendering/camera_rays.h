#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace Engine {

class Camera;

// Screen to world through the camera's projection; screen points are pixels, origin at
// the bottom left.

// The ray through the screen point (its z is ignored), starting on the near plane.
Ray ScreenPointToRay(const Camera& camera, const Vector3& screenPoint);
// The world point under the screen point at screenPoint.z in front of the camera.
Vector3 ScreenToWorldPoint(const Camera& camera, const Vector3& screenPoint);

} // namespace Engine
