/*
 * Passes events to a tracking plugin and also raises the local callback, which happens even in the
 * editor or without a session. The plugin is looked up again for each call and is used only
 * outside the editor while a session runs. Waking therefore starts the session before it logs the
 * first event.
 */
#include "online/analytics/analytics_tracking.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Qor::Platform::Tracking {
namespace {

void NoPlugin() { Engine::Log::Error("AnalyticsTracking: no platform-specific tracking type was found"); }

} // namespace

std::shared_ptr<TrackingPlugin> AnalyticsTracking::FindPlugin()
{
    // The names are tried in order and the first plugin found wins.
    for (const char* name : PluginNames)
        if (auto plugin = NativePlugins::Find<TrackingPlugin>(name))
            return plugin;
    return nullptr;
}

void AnalyticsTracking::OnAwake()
{
    ComponentSingleton::OnAwake();
    StartSession();
    LogEvent("Game started");
}

void AnalyticsTracking::StartSession()
{
    // The flag is static, so a second instance that wakes does not start another session.
    if (Engine::Application::isEditor() || isSessionRunning)
        return;
    if (const auto plugin = FindPlugin())
        plugin->StartSession(GetKey(), false, false);
    else
        NoPlugin();
    isSessionRunning = true;
}

void AnalyticsTracking::EndSession()
{
    // Clearing the flag stops the forwarding to the plugin and lets StartSession start again.
    if (!Engine::Application::isEditor())
        isSessionRunning = false;
}

void AnalyticsTracking::LogEvent(const std::string& eventName)
{
    if (!Engine::Application::isEditor() && isSessionRunning) {
        if (const auto plugin = FindPlugin())
            plugin->LogEvent(eventName);
        else
            NoPlugin();
    }
    NotifyTackingEvent(eventName, nullptr);
}

void AnalyticsTracking::LogEvent(const std::string& eventName, const Parameters& parameters)
{
    if (!Engine::Application::isEditor() && isSessionRunning) {
#ifndef NDEBUG
        // A std::map iterates in key order: event "Race" with level=3 and cat=Tom gives "Race: cat
        // (Tom) level (3) ".
        std::string text = eventName + ": ";
        for (const auto& [key, value] : parameters)
            text += key + " (" + value + ") ";
        Engine::Log::Warning(text);
#endif
        if (const auto plugin = FindPlugin())
            plugin->LogEvent(eventName, parameters);
        else
            NoPlugin();
    }
    // Listeners get a pointer to the caller's map and must copy what they keep; an event without
    // parameters passes null.
    NotifyTackingEvent(eventName, &parameters);
}

void AnalyticsTracking::NotifyTackingEvent(const std::string& eventName, const Parameters* parameters)
{
    OnTrackingEvent.Invoke(eventName, parameters);
}

} // namespace Qor::Platform::Tracking
