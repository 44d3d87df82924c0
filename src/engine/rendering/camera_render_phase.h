#pragma once

#include <cstdint>

namespace Engine {

// The cameras' part of the frame's render phase: each enabled camera on an active object
// renders (CameraRenderPass), by depth, cameras of the same depth in enabling order. Joined
// by the runtime's first enabled camera.
class CameraRenderPhase {
public:
    static void Ensure();
    // Counts the render phases run so far; renderers seen in the one running or last run
    // carry its number.
    static std::uint64_t serial();
};

} // namespace Engine
