/*
 * Keeps the process-wide application state and passes quit, pause and focus on to the current
 * runtime, if there is one. Simple flags are atomics and can be read without a lock; the URL
 * opener and the settings have a mutex each. An address goes through IsOpenableUrl before OpenURL
 * hands it to the opener.
 */
#include "engine/core/application.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/url_opener.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <string_view>

namespace Engine {
namespace {
std::atomic<bool> playing{true};
std::atomic<bool> editor{false};
std::atomic<bool> focused{true};
std::atomic<bool> runsInBackground{false};
std::atomic<bool> webPlayer{false};
std::mutex openerMutex;
// Built at first use, so it does not depend on the order of static initialization. Callers hold
// openerMutex for as long as they use the reference.
std::shared_ptr<UrlOpener>& Opener()
{
    static std::shared_ptr<UrlOpener> opener = std::make_shared<DesktopUrlOpener>();
    return opener;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char c) { return p == std::tolower(static_cast<unsigned char>(c)); });
}

// The address as a log line may show it: control characters as \xNN, so a refused address
// cannot forge log lines.
std::string Printable(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        // As unsigned, bytes of 0x80 and above, such as those of UTF-8 text, do not turn negative
        // and pass through unchanged. A newline becomes the four characters \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}
std::mutex settingsMutex;
// To be called with settingsMutex held. The getters below copy their string under that lock, so a
// Configure on another thread cannot change it halfway.
ApplicationSettings& Settings()
{
    static ApplicationSettings settings;
    return settings;
}
} // namespace

bool Application::isPlaying() { return playing.load(); }
void Application::SetPlaying(bool value) { playing.store(value); }
bool Application::isEditor() { return editor.load(); }
void Application::SetEditor(bool value) { editor.store(value); }
bool Application::isFocused() { return focused.load(); }
bool Application::isWebPlayer() { return webPlayer.load(); }
void Application::SetWebPlayer(bool value) { webPlayer.store(value); }

void Application::Quit()
{
    if (auto* runtime = Runtime::TryCurrent())
        runtime->RequestQuit();
}

bool Application::isQuitting()
{
    auto* runtime = Runtime::TryCurrent();
    return runtime && (runtime->isQuitting() || runtime->hasQuit());
}

void Application::SendPause(bool paused)
{
    if (auto* runtime = Runtime::TryCurrent())
        runtime->SendApplicationPause(paused);
}

void Application::SendFocus(bool value)
{
    // Stored before the runtime is told, so code it calls already reads the new value from
    // isFocused. Without a runtime the flag still changes.
    focused.store(value);
    if (auto* runtime = Runtime::TryCurrent())
        runtime->SendApplicationFocus(value);
}

bool Application::runInBackground() { return runsInBackground.load(); }
void Application::SetRunInBackground(bool run) { runsInBackground.store(run); }

bool Application::IsOpenableUrl(const std::string& url)
{
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool Application::OpenURL(const std::string& url)
{
    if (!IsOpenableUrl(url)) {
        Log::Error("Application.OpenURL: refused \"" + Printable(url) +
                   "\"; only http and https addresses with a host and without spaces or control characters are opened");
        return false;
    }
    // The lock stays held while the opener runs, and std::mutex is not recursive, so an opener
    // must not call SetUrlOpener from Open.
    std::lock_guard lock(openerMutex);
    return Opener()->Open(url);
}

std::shared_ptr<UrlOpener> Application::SetUrlOpener(std::shared_ptr<UrlOpener> opener)
{
    std::lock_guard lock(openerMutex);
    // Moving out leaves the slot null for a moment; the same lock covers refilling it, so OpenURL
    // does not meet an empty opener.
    auto previous = std::move(Opener());
    Opener() = opener ? std::move(opener) : std::make_shared<DesktopUrlOpener>();
    return previous;
}

void Application::Configure(const ApplicationSettings& settings)
{
    std::lock_guard lock(settingsMutex);
    Settings() = settings;
}

std::string Application::productName()
{
    std::lock_guard lock(settingsMutex);
    return Settings().productName;
}

std::string Application::companyName()
{
    std::lock_guard lock(settingsMutex);
    return Settings().companyName;
}

std::string Application::version()
{
    std::lock_guard lock(settingsMutex);
    return Settings().version;
}

// The old flags are saved in the initializers, before the body overwrites them. Nested scopes
// therefore unwind to the outer scope's values.
ScopedPlayMode::ScopedPlayMode(bool playingNow, bool editorNow)
    : wasPlaying_(Application::isPlaying()), wasEditor_(Application::isEditor())
{
    Application::SetPlaying(playingNow);
    Application::SetEditor(editorNow);
}

ScopedPlayMode::~ScopedPlayMode()
{
    Application::SetPlaying(wasPlaying_);
    Application::SetEditor(wasEditor_);
}

} // namespace Engine
