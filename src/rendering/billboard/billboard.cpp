/*
 * Turns an object towards its view target late in the frame. LateUpdate settles the target,
 * derives a look point and an up vector from it, and applies the rotation only when the two define
 * one.
 */
#include "rendering/billboard/billboard.h"

#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"

#include <cmath>

namespace Qor::Rendering {

namespace {

bool IsFinite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

Engine::Vector3 Billboard::AxisVector(Axis axis)
{
    switch (axis) {
    case Axis::Up: return {0.0f, 1.0f, 0.0f};
    case Axis::Down: return {0.0f, -1.0f, 0.0f};
    case Axis::Left: return {-1.0f, 0.0f, 0.0f};
    case Axis::Right: return {1.0f, 0.0f, 0.0f};
    case Axis::Forward: return {0.0f, 0.0f, 1.0f};
    case Axis::Back: return {0.0f, 0.0f, -1.0f};
    }
    return {0.0f, 1.0f, 0.0f};
}

void Billboard::LateUpdate()
{
    // The camera is written into target itself, so without a main camera the last target stays in
    // use.
    if (alwaysUseMain || !target) {
        if (Engine::Camera* camera = Engine::Camera::main())
            target = camera->transform();
    }
    const Engine::Transform* view = target.Get();
    if (!view)
        return;
    Engine::Transform* own = cachedTransform();
    const Engine::Vector3 position = own->position();
    // Flipping mirrors the target through the object: at x 2 with the target at x 5, the look
    // point is x -1.
    Engine::Vector3 look = flipForward ? position + (position - view->position()) : view->position();
    switch (constrain) {
    case Constrain::X: look.x = position.x; break;
    case Constrain::Y: look.y = position.y; break;
    case Constrain::Z: look.z = position.z; break;
    case Constrain::None: break;
    }
    const Engine::Vector3 up =
        (applyTargetUp ? view->rotation() : Engine::Quaternion::identity) * AxisVector(axis);
    // Looking along the up axis, or at the object's own place, gives no rotation to turn to:
    // the object keeps the one it has.
    const Engine::Vector3 direction = look - position;
    // With a unit up vector the squared length is the squared sine of the angle between the two.
    if (!IsFinite(direction) || Engine::Vector3::Cross(up, direction.Normalized()).SqrMagnitude() < 1e-12f)
        return;
    own->LookAt(look, up);
}

} // namespace Qor::Rendering
