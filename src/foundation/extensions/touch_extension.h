#pragma once

#include "engine/input/input.h"
#include "engine/math/vector2.h"

namespace Qor::Extensions {

// A touch's movement in this frame, independent of how often the device reports the
// finger: the touch's delta is scaled by the frame time over the touch's own delta time
// (by 1 when that ratio is not finite, as for a delta time of 0).
class TouchExtension {
public:
    TouchExtension() = delete;

    // In fractions of the screen's width and height.
    static Engine::Vector2 GetNormalizedDelta(const Engine::Touch& touch);
    // In inches, by the screen's dots per inch.
    static Engine::Vector2 GetDpiDelta(const Engine::Touch& touch);
};

} // namespace Qor::Extensions
