/*
 * Projects a screen point onto a rectangle's plane, converts it to the rectangle's own space and
 * tests it against the rectangle. Each function builds on the one before, and a miss in the first
 * makes all three return false.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/math/plane.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_rays.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    worldPoint = Vector3::zero;
    const Plane plane(rect.rotation() * Vector3::back, rect.position());
    if (!camera) {
        // The whole line, so a rectangle at any depth is met; one turned edge-on (to within
        // float rounding of the turn) is met nowhere.
        const Vector3& n = plane.normal;
        if (std::fabs(n.z) < 1e-6f)
            return false;
        const Vector3 origin = rect.position();
        // Solves n · (p - origin) = 0 for z, which is why n.z must not be near zero. With n =
        // (0.6, 0, -0.8), the origin at zero and x = 8, z is 0.6 * -8 / -0.8 = 6.
        const float z = origin.z + (n.x * (origin.x - screenPoint.x) + n.y * (origin.y - screenPoint.y)) / n.z;
        worldPoint = {screenPoint.x, screenPoint.y, z};
        return true;
    }
    const Ray ray = ScreenPointToRay(*camera, {screenPoint.x, screenPoint.y, 0.0f});
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter))
        return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    // A miss leaves the local point at zero, which is the pivot and often lies inside, so the
    // success flag must be tested first.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

} // namespace Engine
