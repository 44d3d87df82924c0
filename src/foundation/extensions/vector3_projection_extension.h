#pragma once

#include "engine/math/vector3.h"

#include <optional>

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Qor::Extensions {

// World points projected by the camera that renders a layer (CameraUtility). None when no
// camera renders the layer.
class Vector3ProjectionExtension {
public:
    Vector3ProjectionExtension() = delete;

    static std::optional<Engine::Vector3> WorldToScreenPoint(const Engine::Vector3& position, int layer);
    static std::optional<Engine::Vector3> WorldToViewportPoint(const Engine::Vector3& position, int layer);
    // The world point's screen point by the layer camera (or the given one), carried onto the
    // rect transform (RectTransformExtension::ScreenPointToWorldPoint), at the depth of the
    // rect transform's world position. None without a camera.
    static std::optional<Engine::Vector3> WorldToPointOnRectTransform(const Engine::Vector3& position, int layer,
                                                                      const Engine::RectTransform* rectTransform);
    static std::optional<Engine::Vector3> WorldToPointOnRectTransform(const Engine::Vector3& position,
                                                                      const Engine::Camera* camera,
                                                                      const Engine::RectTransform* rectTransform);
};

} // namespace Qor::Extensions
