/*
 * Scales a touch's movement to the current frame, then expresses it in screen fractions or inches.
 */
#include "foundation/extensions/touch_extension.h"

#include "engine/core/time.h"
#include "engine/rendering/screen.h"

#include <cmath>

namespace Qor::Extensions {
namespace {

Engine::Vector2 FrameDelta(const Engine::Touch& touch)
{
    // With a frame of 0.02 s and a touch delta time of 0.01 s, 5 pixels become 10. Division by 0
    // gives infinity or NaN, which the test below turns into 1.
    float factor = Engine::Time::deltaTime() / touch.deltaTime;
    if (!std::isfinite(factor))
        factor = 1.0f;
    return touch.deltaPosition * factor;
}

} // namespace

Engine::Vector2 TouchExtension::GetNormalizedDelta(const Engine::Touch& touch)
{
    const Engine::Vector2 delta = FrameDelta(touch);
    return {delta.x / static_cast<float>(Engine::Screen::width()), delta.y / static_cast<float>(Engine::Screen::height())};
}

Engine::Vector2 TouchExtension::GetDpiDelta(const Engine::Touch& touch)
{
    const Engine::Vector2 delta = FrameDelta(touch);
    const float dpi = Engine::Screen::dpi();
    return {delta.x / dpi, delta.y / dpi};
}

} // namespace Qor::Extensions
