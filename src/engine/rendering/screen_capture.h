#pragma once

#include <filesystem>

namespace Engine {

// Saves what the screen shows as a PNG file. Headless, the screen shows an opaque black
// frame of the configured screen size.
class ScreenCapture {
public:
    // The image is `superSize` times the screen's size (values below 1 count as 1).
    // False, with a log line, when the file was not written.
    static bool CaptureScreenshot(const std::filesystem::path& path, int superSize = 1);
};

} // namespace Engine
