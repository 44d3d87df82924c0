#pragma once

#include "engine/math/vector2.h"

namespace Engine::Gestures {

// The kit measures distances in points, so that a threshold means the same finger travel on
// every screen: points = pixels x 160 / the screen's dpi. A screen without a density counts
// as 160 dpi, one point per pixel.
class GestureUnits {
public:
    GestureUnits() = delete;

    static constexpr float kReferenceDpi = 160.0f;

    static float PointsPerPixel();
    static float ToPoints(float pixels);
    static Vector2 ToPoints(const Vector2& pixels);
};

} // namespace Engine::Gestures
