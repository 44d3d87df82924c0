#pragma once

#include "engine/core/callback.h"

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
    // Raised after the size or the density has changed (the window was resized, moved to
    // another display, or a test set it); not for a setting that changes nothing.
    static Callback<void()>& resolutionChanged();
};

} // namespace Engine
