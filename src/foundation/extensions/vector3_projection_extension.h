#pragma once

#include "engine/math/vector3.h"

#include <optional>

namespace Qor::Extensions {

// World points projected by the camera that renders a layer (CameraUtility). None when no
// camera renders the layer.
class Vector3ProjectionExtension {
public:
    Vector3ProjectionExtension() = delete;

    static std::optional<Engine::Vector3> WorldToScreenPoint(const Engine::Vector3& position, int layer);
    static std::optional<Engine::Vector3> WorldToViewportPoint(const Engine::Vector3& position, int layer);
};

} // namespace Qor::Extensions
