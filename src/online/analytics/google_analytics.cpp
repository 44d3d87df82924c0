/*
 * Builds each analytics hit as a list of form fields and sends it with one HTTP POST. The session
 * and log calls start from DefaultFields, append their own fields and hand the list to Post, which
 * checks the endpoint, starts the request and leaves a coroutine to log a failure. The session id
 * and the current screen are static state read by DefaultFields, so whether a hit carries a change
 * to them depends on the change coming before or after that call.
 */
#include "online/analytics/google_analytics.h"

#include "device/settings/runtime_player_settings.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/device/system_info.h"
#include "engine/rendering/screen.h"
#include "engine/services/device_identifier.h"
#include "foundation/jobs/coroutine.h"

#include <arpa/inet.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

namespace Qor::Platform::Tracking {
namespace {

std::string OperatingSystem()
{
    utsname name{};
    // uname returns non-zero on failure and name then holds nothing usable, so the plain system
    // name stands in.
    if (uname(&name) != 0)
        return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// The request is taken by value, so the coroutine owns a share of it and it outlives lastRequest
// being replaced by the next hit or dropped by Reset.
Engine::Routine WaitFor(std::shared_ptr<Engine::HttpRequest> request)
{
    while (!request->isDone())
        co_yield nullptr;
    if (const std::string error = request->error(); !error.empty())
        Engine::Log::Info("WWW Error: " + error);
}

} // namespace

bool GoogleAnalytics::IsAllowedEndpoint(const std::string& url)
{
    if (!Engine::HttpClient::IsPostableUrl(url))
        return false;
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("https://", 0) == 0)
        return true;
    std::string host = lower.substr(7);
    host = host.substr(0, host.find_first_of("/?#"));
    if (const auto at = host.rfind('@'); at != std::string::npos)
        host = host.substr(at + 1);
    if (host.rfind("[::1]", 0) == 0)
        return true;
    host = host.substr(0, host.find(':'));
    in_addr address{};
    return host == "localhost" || (inet_pton(AF_INET, host.c_str(), &address) == 1 &&
                                   (ntohl(address.s_addr) >> 24) == 127);
}

Engine::HttpFields GoogleAnalytics::DefaultFields()
{
    using Qor::Platform::RuntimePlayerSettings;
    std::string trackingId = RuntimePlayerSettings::GetString("googleAnalyticsId");
    // The configured id wins; the id given to SessionStart is used only when the setting is empty.
    if (trackingId.empty())
        trackingId = googlyAnalyticsId;
    Engine::HttpFields fields{
        {"v", "1"},
        {"tid", trackingId},
        {"cid", Engine::DeviceIdentifier::Get()},
        {"an", RuntimePlayerSettings::ProductName()},
        {"av", RuntimePlayerSettings::BundleVersion()},
        {"aid", RuntimePlayerSettings::BundleIdentifier()},
        {"vp", Size(Engine::Screen::width(), Engine::Screen::height())},
        {"sr", Size(Engine::SystemInfo::Profile().screenWidth, Engine::SystemInfo::Profile().screenHeight)},
        {"ul", Engine::SystemInfo::systemLanguage()},
        {"cd1", OperatingSystem()},
        {"cd2", RuntimePlayerSettings::GetString("affiliation")},
    };
    if (!currentScreen.empty())
        fields.emplace_back("cd", currentScreen);
    return fields;
}

void GoogleAnalytics::SessionStart(const std::string& accountId)
{
    // Stored before the fields are built, since DefaultFields may need it as the tracking id.
    googlyAnalyticsId = accountId;
    auto fields = DefaultFields();
    fields.emplace_back("sc", "start");
    Post(std::move(fields));
}

void GoogleAnalytics::SessionEnd()
{
    // The end hit carries the session's id: it is cleared only once the hit is built.
    auto fields = DefaultFields();
    fields.emplace_back("sc", "end");
    googlyAnalyticsId.clear();
    Post(std::move(fields));
}

void GoogleAnalytics::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                               long value)
{
    auto fields = DefaultFields();
    fields.insert(fields.end(), {{"t", "event"}, {"ec", category}, {"ea", action}});
    // The value travels only together with a label; with an empty label neither "el" nor "ev" is
    // sent.
    if (!label.empty())
        fields.insert(fields.end(), {{"el", label}, {"ev", std::to_string(value)}});
    Post(std::move(fields));
}

void GoogleAnalytics::LogScreenView(const std::string& screenName)
{
    // Set first so that this hit already carries the new screen as "cd"; later hits repeat it
    // until another screen is logged or Reset runs.
    currentScreen = screenName;
    auto fields = DefaultFields();
    fields.emplace_back("t", "screenview");
    Post(std::move(fields));
}

void GoogleAnalytics::LogTiming(const std::string& category, const std::string& name, long timing,
                                const std::string& label)
{
    auto fields = DefaultFields();
    fields.insert(fields.end(), {{"t", "timing"}, {"utc", category}, {"utv", name}, {"utt", std::to_string(timing)}});
    if (!label.empty())
        fields.emplace_back("utl", label);
    Post(std::move(fields));
}

void GoogleAnalytics::LogException(const std::string& exception, bool fatal)
{
    auto fields = DefaultFields();
    fields.insert(fields.end(), {{"t", "exception"}, {"exd", exception}, {"exf", fatal ? "1" : "0"}});
    Post(std::move(fields));
}

void GoogleAnalytics::Reset()
{
    googlyAnalyticsId.clear();
    currentScreen.clear();
    lastRequest.reset();
}

void GoogleAnalytics::Post(Engine::HttpFields fields)
{
    // Read anew for each hit, so a changed setting applies from the next one. A hit that is not
    // sent leaves lastRequest as it was.
    const std::string endpoint = Qor::Platform::RuntimePlayerSettings::GetString(EndpointSetting);
    if (endpoint.empty())
        return;
    if (!IsAllowedEndpoint(endpoint)) {
        Engine::Log::Warning(std::string("GoogleAnalytics: the endpoint of '") + EndpointSetting +
                             "' must be https (plain http only on this machine's loopback); nothing is sent");
        return;
    }
    lastRequest = Engine::HttpClient::Current().PostForm(endpoint, fields);
    Coroutine::Create(WaitFor(lastRequest));
}

} // namespace Qor::Platform::Tracking
