/*
 * Finds an unused numbered file name under the user's pictures folder, creating the folder on the
 * way, and hands that name to the engine's screen capture.
 */
#include "foundation/utilities/screenshot_creator.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/rendering/screen_capture.h"
#include "foundation/utilities/user_folders.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace Qor::General {

std::string ScreenshotCreator::PerformScreenshot(bool useProductName, const std::string& prefix, int superSize)
{
    std::string folder = Utilities::UserFolders::Pictures().generic_string() + "/";
    const std::string product = Engine::Application::productName();
    if (useProductName && !product.empty())
        folder += product + "/";
    std::error_code error;
    // The error_code overload does not throw; a failure is logged and the capture is still
    // attempted.
    std::filesystem::create_directories(folder, error);
    if (error)
        Engine::Log::Error("ScreenshotCreator: could not create " + folder + ": " + error.message());

    std::string name;
    // With Screenshot_001.png and Screenshot_002.png present, n stops at 3 and gives
    // Screenshot_003.png. A gap in the numbers is filled first, and 1000 takes four digits.
    for (std::uint64_t n = 1;; ++n) {
        name = fmt::format("{}{}_{:03}.png", folder, prefix, n);
        if (!std::filesystem::exists(name, error))
            break;
    }
    Engine::Log::Info("Created screenshot at: " + name);
    Engine::ScreenCapture::CaptureScreenshot(name, superSize);
    return name;
}

} // namespace Qor::General
