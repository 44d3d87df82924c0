/*
 * Offers the platform calls on iOS by translating them to the plugin's own operations, looked up
 * afresh for each forwarded call. Review prompts, alerts, the activity indicator and mail are
 * forwarded, in places with fewer or reordered arguments. Toasts and text prompts only log a
 * warning, while review button titles, the review reset and notifications do nothing.
 */
#include "device/platform/ios_platform_utils.h"

#include "device/platform/native_plugins.h"
#include "device/settings/runtime_player_settings.h"
#include "engine/core/log.h"

#include <memory>

namespace Qor::Platform {
namespace {

// Looked up at every call: a plugin may come and go at run time.
std::shared_ptr<iOSNativeExtrasPlugin> Plugin()
{
    // One name is tried, and the result may be null.
    return NativePlugins::Find<iOSNativeExtrasPlugin>(iOSPlatformUtils::kPluginName);
}

// Read from the settings at each review prompt instead of being cached, and only after a plugin
// was found.
std::string AppStoreId() { return RuntimePlayerSettings::GetString(iOSPlatformUtils::kAppStoreIdSetting); }

// The warning is logged only when the plugin is present; without it the call stays silent.
void NotImplemented()
{
    if (Plugin())
        Engine::Log::Warning("Not implemented");
}

// The fixed answer of both scheduling overloads, whether or not a plugin exists.
constexpr int kNotScheduled = -1;

} // namespace

void iOSPlatformUtils::AskForReviewSetButtonTitles(const std::string&, const std::string&, const std::string&) {}

void iOSPlatformUtils::ResetAskForReview() {}

// The wait before the first prompt is dropped: launches 5, first wait 24 and interval 48 reach the
// plugin as 5 and 48.
void iOSPlatformUtils::AskForReview(int launchesUntilPrompt, int /*hoursUntilFirstPrompt*/, int hoursBetweenPrompts,
                                    const std::string& title, const std::string& message)
{
    if (auto plugin = Plugin())
        plugin->ShowReviewPrompt(launchesUntilPrompt, hoursBetweenPrompts, title, message, AppStoreId());
}

void iOSPlatformUtils::AskForReviewNow(const std::string& title, const std::string& message)
{
    if (auto plugin = Plugin())
        plugin->ShowReviewPromptNow(title, message, AppStoreId());
}

void iOSPlatformUtils::ShowToast(const std::string&, bool) { NotImplemented(); }

// The plugin takes its buttons as a list, so a single title is wrapped in braces.
void iOSPlatformUtils::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton)
{
    if (auto plugin = Plugin())
        plugin->ShowAlert(title, message, {positiveButton});
}

// The positive button comes first in the list, the negative one second.
void iOSPlatformUtils::ShowAlert(const std::string& title, const std::string& message,
                                 const std::string& positiveButton, const std::string& negativeButton)
{
    if (auto plugin = Plugin())
        plugin->ShowAlert(title, message, {positiveButton, negativeButton});
}

void iOSPlatformUtils::ShowAlertPrompt(const std::string&, const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&)
{
    NotImplemented();
}

void iOSPlatformUtils::ShowAlertPromptWithTwoFields(const std::string&, const std::string&, const std::string&,
                                                    const std::string&, const std::string&, const std::string&,
                                                    const std::string&, const std::string&)
{
    NotImplemented();
}

// Only the title is shown; the message has no counterpart in the indicator call.
void iOSPlatformUtils::ShowProgressDialog(const std::string& title, const std::string& /*message*/)
{
    if (auto plugin = Plugin())
        plugin->ShowActivityIndicator(title);
}

void iOSPlatformUtils::HideProgressDialog()
{
    if (auto plugin = Plugin())
        plugin->HideActivityIndicator();
}

void iOSPlatformUtils::ShowEmailComposer(const std::string& toAddress, const std::string& subject,
                                         const std::string& text, bool isHTML)
{
    if (auto plugin = Plugin())
        plugin->ShowMailComposer(toAddress, subject, text, isHTML);
}

// Here the attachment path moves to the front, followed by two empty strings, and the address
// comes fourth. The order differs from this function's own parameters, so check it when changing
// either side.
void iOSPlatformUtils::ShowEmailComposer(const std::string& toAddress, const std::string& subject,
                                         const std::string& text, bool isHTML, const std::string& attachmentFilePath)
{
    if (auto plugin = Plugin())
        plugin->ShowMailComposer(attachmentFilePath, "", "", toAddress, subject, text, isHTML);
}

// Answers without looking for a plugin, so callers must accept -1 as the normal result.
int iOSPlatformUtils::ScheduleNotification(std::int64_t, const std::string&, const std::string&, const std::string&)
{
    return kNotScheduled;
}

int iOSPlatformUtils::ScheduleNotification(std::int64_t, const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, const std::string&,
                                           const std::string&)
{
    return kNotScheduled;
}

// Empty because no notification is ever scheduled here and there is no id to cancel.
void iOSPlatformUtils::CancelNotification(int) {}

void iOSPlatformUtils::CancelAllNotifications() {}

} // namespace Qor::Platform
