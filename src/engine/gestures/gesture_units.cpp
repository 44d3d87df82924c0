/*
 * Converts pixels to points by the screen's current density: at 320 dpi the factor is 0.5, so 80
 * pixels become 40 points.
 */
#include "engine/gestures/gesture_units.h"

#include "engine/rendering/screen.h"

namespace Engine::Gestures {

float GestureUnits::PointsPerPixel()
{
    const float dpi = Screen::dpi();
    return dpi > 0.0f ? kReferenceDpi / dpi : 1.0f;
}

float GestureUnits::ToPoints(float pixels) { return pixels * PointsPerPixel(); }

Vector2 GestureUnits::ToPoints(const Vector2& pixels) { return pixels * PointsPerPixel(); }

} // namespace Engine::Gestures
