#pragma once

#include "device/platform/native_plugins.h"
#include "engine/core/callback.h"
#include "foundation/singletons/component_singleton.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Qor::Platform::Tracking {

// An event-tracking service as a native plugin would offer it.
class TrackingPlugin : public NativePlugin {
public:
    virtual void StartSession(const std::string& key, bool, bool) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) = 0;
};

// Forwards events to a tracking plugin found in the registry by one of two names (none
// ships, so outside the editor each event logs an error) and raises a local callback.
class AnalyticsTracking : public ComponentSingleton<AnalyticsTracking> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static constexpr const char* PluginNames[2] = {"Mewsly.TrackingPlugin", "Mewsly.TrackingPluginBinding"};
    using Parameters = std::map<std::string, std::string>;

    Engine::Callback<void(const std::string&, const Parameters*)> OnTrackingEvent;
    std::string iOSKey;
    std::string googleKey;
    std::string amazonKey;

    static bool IsSessionRunning() { return isSessionRunning; }

    virtual void LogEvent(const std::string& eventName);
    virtual void LogEvent(const std::string& eventName, const Parameters& parameters);
    virtual std::string GetKey() const { return googleKey; }
    // The session counts as running even without a plugin.
    virtual void StartSession();
    virtual void EndSession();

protected:
    void OnAwake() override;
    virtual void NotifyTackingEvent(const std::string& eventName, const Parameters* parameters);

private:
    static std::shared_ptr<TrackingPlugin> FindPlugin();
    static inline bool isSessionRunning = false;
};

} // namespace Qor::Platform::Tracking
