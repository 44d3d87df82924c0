#pragma once

namespace Engine {

// The display of the current runtime. Headless: its size and density are configured
// (by the device profile or a test) rather than measured.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Sizes below 1 pixel and densities that are not positive are refused with a warning.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

} // namespace Engine
