/*
 * Projects world points through a camera, either looked up by layer or passed in. The lookup runs
 * anew on every layer call, and a null camera becomes an empty optional instead of an error. The
 * rect transform variants go one step further, from the screen back to a world point on the rect.
 */
#include "foundation/extensions/vector3_projection_extension.h"

#include "engine/rendering/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/rect_transform_extension.h"
#include "foundation/utilities/camera_utility.h"

namespace Qor::Extensions {

std::optional<Engine::Vector3> Vector3ProjectionExtension::WorldToScreenPoint(
    const Engine::Vector3& position, int layer)
{
    if (const Engine::Camera* camera = Utilities::CameraUtility::FindCameraForLayer(layer))
        return camera->WorldToScreenPoint(position);
    return std::nullopt;
}

std::optional<Engine::Vector3> Vector3ProjectionExtension::WorldToViewportPoint(const Engine::Vector3& position,
                                                                                 int layer)
{
    if (const Engine::Camera* camera = Utilities::CameraUtility::FindCameraForLayer(layer))
        return camera->WorldToViewportPoint(position);
    return std::nullopt;
}

std::optional<Engine::Vector3> Vector3ProjectionExtension::WorldToPointOnRectTransform(
    const Engine::Vector3& position, int layer, const Engine::RectTransform* rectTransform)
{
    // The lookup result is passed on unchecked because the camera overload handles null.
    return WorldToPointOnRectTransform(position, Utilities::CameraUtility::FindCameraForLayer(layer), rectTransform);
}

std::optional<Engine::Vector3> Vector3ProjectionExtension::WorldToPointOnRectTransform(
    const Engine::Vector3& position, const Engine::Camera* camera, const Engine::RectTransform* rectTransform)
{
    if (!camera)
        return std::nullopt;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(position);
    // Only the screen x and y are used here; the projected depth is dropped.
    const Engine::Vector3 onRect = RectTransformExtension::ScreenPointToWorldPoint(rectTransform, {screen.x, screen.y});
    // The z comes from the rect transform itself, so rectTransform must not be null once a camera
    // is present.
    return Engine::Vector3{onRect.x, onRect.y, rectTransform->position().z};
}

} // namespace Qor::Extensions
