#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

class Camera;
class RectTransform;

// Screen points against rect transforms. The camera is the one that draws the rectangle's
// canvas; none stands for an overlay canvas, whose world is the screen in pixels, seen
// straight along +z.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // Where the screen point's line of sight meets the plane of the rectangle: the camera's
    // ray through it, which must meet the plane in front of the camera, or for none the line
    // along z through (x, y). False, and the zero vector, when it misses the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's own space (x and y; the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Whether the point lies inside the rectangle (its lower and left edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
};

} // namespace Engine
