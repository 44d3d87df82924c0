#pragma once

#include "engine/services/http_client.h"

#include <memory>
#include <string>

namespace Qor::Platform::Tracking {

// Hits of version 1 of the Measurement Protocol, posted as forms to the endpoint of the
// runtime setting EndpointSetting. Empty means no send. The endpoint must be https; plain
// http is taken only for a loopback address (tests). A framework job waits for each post
// and logs "WWW Error: " and the error when it fails; nothing is retried.
class GoogleAnalytics {
public:
    static constexpr const char* EndpointSetting = "analyticsEndpoint";

    static bool IsSessionStarted() { return !googlyAnalyticsId.empty(); }
    static void SessionStart(const std::string& accountId);
    static void SessionEnd();
    static void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                         long value);
    static void LogScreenView(const std::string& screenName);
    static void LogTiming(const std::string& category, const std::string& name, long timing,
                          const std::string& label);
    static void LogException(const std::string& exception, bool fatal);

    // Whether hits may go to the address: https, or http to a loopback host.
    static bool IsAllowedEndpoint(const std::string& url);
    // The fields every hit starts with, in order.
    static Engine::HttpFields DefaultFields();
    // The request of the last hit posted; null when none was (tests).
    static const std::shared_ptr<Engine::HttpRequest>& LastRequest() { return lastRequest; }
    // Forgets the session and the screen (tests).
    static void Reset();

private:
    static void Post(Engine::HttpFields fields);

    static inline std::string googlyAnalyticsId;
    static inline std::string currentScreen;
    static inline std::shared_ptr<Engine::HttpRequest> lastRequest;
};

} // namespace Qor::Platform::Tracking
