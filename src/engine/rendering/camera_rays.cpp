#include "engine/rendering/camera_rays.h"

#include "engine/core/transform.h"
#include "engine/math/matrix4x4.h"
#include "engine/rendering/camera.h"

#include <algorithm>

namespace Engine {
namespace {

struct ClipSegment {
    Vector3 nearPoint;
    Vector3 farPoint;
};

// The world points of the screen point on the near and the far plane.
ClipSegment Unproject(const Camera& camera, const Vector3& screenPoint)
{
    const Matrix4x4 clipToWorld = (camera.projectionMatrix() * camera.worldToCameraMatrix()).Inverse();
    const Rect pixels = camera.pixelRect();
    const float x = (screenPoint.x - pixels.x) / std::max(pixels.width, 1.0f) * 2.0f - 1.0f;
    const float y = (screenPoint.y - pixels.y) / std::max(pixels.height, 1.0f) * 2.0f - 1.0f;
    return {clipToWorld.MultiplyPoint({x, y, -1.0f}), clipToWorld.MultiplyPoint({x, y, 1.0f})};
}

} // namespace

Ray ScreenPointToRay(const Camera& camera, const Vector3& screenPoint)
{
    const ClipSegment segment = Unproject(camera, screenPoint);
    return Ray(segment.nearPoint, segment.farPoint - segment.nearPoint);
}

Vector3 ScreenToWorldPoint(const Camera& camera, const Vector3& screenPoint)
{
    // Along the ray to the point whose depth in front of the camera is screenPoint.z; the
    // far plane's point only gives the direction, where its rounding matters least.
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Transform& eye = *camera.transform();
    const float depth = Vector3::Dot(ray.origin() - eye.position(), eye.forward());
    return ray.GetPoint((screenPoint.z - depth) / Vector3::Dot(ray.direction(), eye.forward()));
}

} // namespace Engine
