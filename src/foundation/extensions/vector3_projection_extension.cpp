#include "foundation/extensions/vector3_projection_extension.h"

#include "engine/rendering/camera.h"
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

} // namespace Qor::Extensions
