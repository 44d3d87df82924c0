#include "engine/core/application.h"

#include "engine/core/runtime.h"

#include <atomic>
#include <mutex>

namespace Engine {
namespace {
std::atomic<bool> playing{true};
std::atomic<bool> editor{false};
std::atomic<bool> focused{true};
std::mutex settingsMutex;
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
    focused.store(value);
    if (auto* runtime = Runtime::TryCurrent())
        runtime->SendApplicationFocus(value);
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
