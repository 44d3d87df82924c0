/*
 * Checks the enlarged screen size against a limit, then writes an opaque black frame of that size
 * as a PNG.
 */
#include "engine/rendering/screen_capture.h"

#include "engine/core/log.h"
#include "engine/rendering/png.h"
#include "engine/rendering/screen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& path, int superSize)
{
    // A side longer than this is refused rather than allocated.
    constexpr std::int64_t maxSide = 16384;
    // Held in 64 bits, so a huge factor cannot overflow the products before the check. At 1920
    // wide, factor 8 gives 15360 and passes; factor 9 gives 17280 and is refused.
    const std::int64_t factor = superSize < 1 ? 1 : superSize;
    const std::int64_t width = Screen::width() * factor;
    const std::int64_t height = Screen::height() * factor;
    if (width > maxSide || height > maxSide) {
        Log::Error("ScreenCapture: " + std::to_string(width) + "x" + std::to_string(height) +
                   " is larger than the capture limit; " + path.string() + " was not written");
        return false;
    }
    const std::vector<Color32> frame(static_cast<std::size_t>(width * height), Color32{0, 0, 0, 255});
    return Png::Write(path, static_cast<int>(width), static_cast<int>(height), frame);
}

} // namespace Engine
