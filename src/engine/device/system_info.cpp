/*
 * Answers questions about the device from one profile held by the current runtime. The first
 * access fills that profile from Desktop, which asks Linux and Screen and leaves the graphics
 * values at their defaults; SetProfile replaces it. The plain getters read the held profile, while
 * screen size and density belong to Screen, so Profile reads them afresh and SetProfile pushes
 * them there.
 */
#include "engine/device/system_info.h"

#include "engine/core/runtime.h"
#include "engine/rendering/screen.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

namespace Engine {
namespace {

struct ProfileState {
    std::optional<DeviceProfile> profile; // none until first asked: the desktop's
};

// Hands out a reference into the runtime's state, so SetProfile can assign through it. Desktop
// must not call this or a getter built on it: the profile is still empty while Desktop runs, and
// the two would recurse.
DeviceProfile& Current()
{
    auto& state = Runtime::Current().Service<ProfileState>();
    if (!state.profile)
        state.profile = SystemInfo::Desktop();
    return *state.profile;
}

// Matched exactly and in lower case. Several codes may share a name, as "nb", "nn" and "no" do;
// "zh" is absent because its name depends on the region or script.
constexpr std::pair<std::string_view, std::string_view> Languages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"}, {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

} // namespace

std::string SystemInfo::LanguageOfLocale(std::string_view locale)
{
    // Cuts at the first separator: "de_DE.UTF-8" gives "de" and "pt-BR" gives "pt". Without a
    // separator the whole text is the code.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "zh") {
        // Looks through the whole locale, so "zh_TW" and "zh-Hant" are both traditional; a bare
        // "zh" counts as simplified.
        const bool traditional = locale.find("TW") != std::string_view::npos || locale.find("HK") != std::string_view::npos ||
                                 locale.find("Hant") != std::string_view::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : Languages)
        if (code == language)
            return std::string(name);
    return "Unknown";
}

DeviceProfile SystemInfo::Desktop()
{
    DeviceProfile profile;
    profile.screenWidth = Screen::width();
    profile.screenHeight = Screen::height();
    profile.dpi = Screen::dpi();
    // hardware_concurrency returns 0 when the count is unknown; a device has at least one.
    profile.processorCount = std::max(1u, std::thread::hardware_concurrency());
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 on failure, which leaves the size at 0. The product is taken in long long
    // and capped to the int range: 4194304 pages of 4096 bytes make 16384 megabytes.
    if (pages > 0 && pageSize > 0)
        profile.systemMemorySize = static_cast<int>(
            std::min<long long>(static_cast<long long>(pages) * pageSize / (1024 * 1024), 0x7fffffff));
    const char* lang = std::getenv("LANG");
    // The C and POSIX locales name no language; a desktop without one reads English.
    const std::string_view locale = lang ? lang : "";
    // "C.UTF-8" is caught by the prefix test and keeps the profile's default, English, where the
    // lookup would answer "Unknown".
    if (!locale.empty() && locale != "C" && !locale.starts_with("C.") && locale != "POSIX")
        profile.systemLanguage = LanguageOfLocale(locale);
    return profile;
}

DeviceProfile SystemInfo::Profile()
{
    // A copy, so the caller's changes reach the device only through SetProfile.
    DeviceProfile profile = Current();
    profile.screenWidth = Screen::width();
    profile.screenHeight = Screen::height();
    profile.dpi = Screen::dpi();
    return profile;
}

void SystemInfo::SetProfile(const DeviceProfile& profile)
{
    Current() = profile;
    Screen::SetResolution(profile.screenWidth, profile.screenHeight);
    Screen::SetDpi(profile.dpi);
}

int SystemInfo::graphicsShaderLevel() { return Current().graphicsShaderLevel; }
int SystemInfo::graphicsMemorySize() { return Current().graphicsMemorySize; }
int SystemInfo::graphicsPixelFillrate() { return Current().graphicsPixelFillrate; }
int SystemInfo::systemMemorySize() { return Current().systemMemorySize; }
int SystemInfo::processorCount() { return Current().processorCount; }
bool SystemInfo::supportsRenderTextures() { return Current().supportsRenderTextures; }

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format)
{
    const DeviceProfile& profile = Current();
    return profile.supportsRenderTextures &&
           std::find(profile.supportedRenderTextureFormats.begin(), profile.supportedRenderTextureFormats.end(),
                     format) != profile.supportedRenderTextureFormats.end();
}
std::string SystemInfo::systemLanguage() { return Current().systemLanguage; }

} // namespace Engine
