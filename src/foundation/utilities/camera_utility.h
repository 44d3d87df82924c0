#pragma once

namespace Engine {
class Camera;
}

namespace Qor::Utilities {

class CameraUtility {
public:
    CameraUtility() = delete;

    // The first enabled camera, in the engine's order, whose culling mask holds the layer
    // (bit layer & 31); null when none renders it.
    static Engine::Camera* FindCameraForLayer(int layer);
};

} // namespace Qor::Utilities
