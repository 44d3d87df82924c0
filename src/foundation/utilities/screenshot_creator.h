#pragma once

#include "foundation/singletons/cached_component.h"

#include <string>

namespace Qor::General {

// Writes numbered screenshots into the user's pictures folder during development.
class ScreenshotCreator : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    int superSize = 1;               // factor by which the capture is enlarged
    std::string prefix = "Screenshot";
    bool useProductName = true;      // files go into a folder named after the product
    // Authored for the capture settings that nothing reads yet.
    bool useDate = false;
    bool useBundleVersion = false;
    int frameRate = 25;

    // Captures the screen into <pictures>/[<product>/]<prefix>_<n>.png with the first
    // number n (three digits at least) not taken yet, and returns that file's path.
    static std::string PerformScreenshot(bool useProductName, const std::string& prefix, int superSize);
};

} // namespace Qor::General
