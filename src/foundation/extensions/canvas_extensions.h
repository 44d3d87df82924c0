#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <optional>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Qor::Extensions {

class CanvasExtensions {
public:
    CanvasExtensions() = delete;

    // The world point seen by the camera (the main camera when none is given), relative to
    // the centre of the canvas, in canvas units of its rect transform's size. None when there
    // is no camera to see it with.
    static std::optional<Engine::Vector2> WorldToCanvas(const Engine::Canvas* canvas, const Engine::Vector3& world,
                                                        const Engine::Camera* camera = nullptr);
};

} // namespace Qor::Extensions
