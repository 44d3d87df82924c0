#pragma once

#include "engine/rendering/render_texture_format.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What the device offers, as the game may ask for it. Screen size and density are kept
// by Engine::Screen; SetProfile passes them on there.
struct DeviceProfile {
    int screenWidth = 1920;
    int screenHeight = 1080;
    float dpi = 96.0f;
    int graphicsShaderLevel = 50;
    int graphicsMemorySize = 1024;   // megabytes
    int graphicsPixelFillrate = -1;  // megapixels per second; -1 when unknown
    int systemMemorySize = 0;        // megabytes
    int processorCount = 1;
    bool supportsRenderTextures = true; // a camera can draw into a texture
    // The formats a render texture can have; all of them on the desktop.
    std::vector<RenderTextureFormat> supportedRenderTextureFormats{
        RenderTextureFormat::Default, RenderTextureFormat::ARGB32, RenderTextureFormat::RGB565,
        RenderTextureFormat::ARGBFloat};
    std::string systemLanguage = "English"; // the engine's language name ("German", "Unknown", ...)
};

// The device profile of the current runtime: the desktop's by default, set by tests or a
// phone or tablet preset.
class SystemInfo {
public:
    // The machine's own values where Linux tells them (processors, memory, the language
    // of LANG, the current screen); the graphics values of a typical desktop otherwise.
    static DeviceProfile Desktop();

    static DeviceProfile Profile();
    static void SetProfile(const DeviceProfile& profile);

    static int graphicsShaderLevel();
    static int graphicsMemorySize();
    static int graphicsPixelFillrate();
    static int systemMemorySize();
    static int processorCount();
    static bool supportsRenderTextures();
    // False for every format without render texture support.
    static bool SupportsRenderTextureFormat(RenderTextureFormat format);
    static std::string systemLanguage();

    // The engine's name of the language of a locale name such as "de_DE.UTF-8" or "pt-BR";
    // "Unknown" when it has none.
    static std::string LanguageOfLocale(std::string_view locale);
};

} // namespace Engine
