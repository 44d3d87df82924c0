/*
 * Forwards the static platform calls to the native-extras plugin. An operation asks Plugin() for
 * the current instance, holds it in a shared_ptr for the length of the call, and does nothing when
 * there is none. Both scheduling overloads report that case as kNotScheduled. The package name and
 * version code take another path: they are read from the runtime player settings and need no
 * plugin. The functions keep no state between calls.
 */
#include "device/platform/android_platform_utils.h"

#include "device/platform/native_plugins.h"
#include "device/settings/runtime_player_settings.h"

#include <memory>

namespace Qor::Platform {
namespace {

// Looked up at every call: a plugin may come and go at run time.
std::shared_ptr<NativeExtrasPlugin> Plugin()
{
    // The bare name wins: a plugin found as "AndroidNativeExtras" is returned before the longer
    // name is tried.
    if (auto plugin = NativePlugins::Find<NativeExtrasPlugin>(AndroidPlatformUtils::kPluginName))
        return plugin;
    // The second attempt asks for "NativeExtras.AndroidNativeExtras". The std::string wrapper is
    // needed because two C strings cannot be joined with +. The result is returned untested, so
    // callers must check for null.
    return NativePlugins::Find<NativeExtrasPlugin>(std::string(AndroidPlatformUtils::kPluginVendorNamespace) + "." +
                                                   AndroidPlatformUtils::kPluginName);
}

// Given to the plugin as the last argument of both scheduling calls, since callers here have no
// parameter for a request code.
constexpr int kNoRequestCode = -1;
// Equal to kNoRequestCode but travels the other way: this one is returned to the caller as the
// answer without a plugin.
constexpr int kNotScheduled = -1;

} // namespace

// On the desktop the build's settings stand in for what the Java bridge reads from the
// installed package.
std::string AndroidPlatformUtils::GetPackageName() { return RuntimePlayerSettings::BundleIdentifier(); }

int AndroidPlatformUtils::GetPackageVersionCode() { return RuntimePlayerSettings::GetInt(kVersionCodeSetting); }

// The titles are not stored here, so a call made while the plugin is absent has to be repeated
// once it is present.
void AndroidPlatformUtils::AskForReviewSetButtonTitles(const std::string& remindMeLaterTitle,
                                                       const std::string& dontAskAgainTitle,
                                                       const std::string& rateItTitle)
{
    if (auto plugin = Plugin())
        plugin->AskForReviewSetButtonTitles(remindMeLaterTitle, dontAskAgainTitle, rateItTitle);
}

// The launch count and both hour values go on unchanged and unchecked, in the same order. The
// closing false is fixed here and cannot be chosen by callers.
void AndroidPlatformUtils::AskForReview(int launchesUntilPrompt, int hoursUntilFirstPrompt, int hoursBetweenPrompts,
                                        const std::string& title, const std::string& message)
{
    if (auto plugin = Plugin())
        plugin->AskForReview(launchesUntilPrompt, hoursUntilFirstPrompt, hoursBetweenPrompts, title, message, false);
}

void AndroidPlatformUtils::AskForReviewNow(const std::string& title, const std::string& message)
{
    if (auto plugin = Plugin())
        plugin->AskForReviewNow(title, message, false);
}

void AndroidPlatformUtils::ResetAskForReview()
{
    if (auto plugin = Plugin())
        plugin->ResetAskForReview();
}

void AndroidPlatformUtils::ShowToast(const std::string& text, bool useShortDuration)
{
    if (auto plugin = Plugin())
        plugin->ShowToast(text, useShortDuration);
}

void AndroidPlatformUtils::ShowAlert(const std::string& title, const std::string& message,
                                     const std::string& positiveButton)
{
    if (auto plugin = Plugin())
        plugin->ShowAlert(title, message, positiveButton);
}

void AndroidPlatformUtils::ShowAlert(const std::string& title, const std::string& message,
                                     const std::string& positiveButton, const std::string& negativeButton)
{
    if (auto plugin = Plugin())
        plugin->ShowAlert(title, message, positiveButton, negativeButton);
}

void AndroidPlatformUtils::ShowAlertPrompt(const std::string& title, const std::string& message,
                                           const std::string& promptHint, const std::string& promptText,
                                           const std::string& positiveButton, const std::string& negativeButton)
{
    if (auto plugin = Plugin())
        plugin->ShowAlertPrompt(title, message, promptHint, promptText, positiveButton, negativeButton);
}

// Each hint is directly followed by its own text, first field before second. All eight parameters
// are strings, so the compiler would not notice two swapped ones.
void AndroidPlatformUtils::ShowAlertPromptWithTwoFields(const std::string& title, const std::string& message,
                                                        const std::string& promptHintOne,
                                                        const std::string& promptTextOne,
                                                        const std::string& promptHintTwo,
                                                        const std::string& promptTextTwo,
                                                        const std::string& positiveButton,
                                                        const std::string& negativeButton)
{
    if (auto plugin = Plugin())
        plugin->ShowAlertPromptWithTwoFields(title, message, promptHintOne, promptTextOne, promptHintTwo, promptTextTwo,
                                             positiveButton, negativeButton);
}

void AndroidPlatformUtils::ShowProgressDialog(const std::string& title, const std::string& message)
{
    if (auto plugin = Plugin())
        plugin->ShowProgressDialog(title, message);
}

void AndroidPlatformUtils::HideProgressDialog()
{
    if (auto plugin = Plugin())
        plugin->HideProgressDialog();
}

void AndroidPlatformUtils::ShowEmailComposer(const std::string& toAddress, const std::string& subject,
                                             const std::string& text, bool isHTML)
{
    if (auto plugin = Plugin())
        plugin->ShowEmailComposer(toAddress, subject, text, isHTML);
}

// The attachment path stays last in the plugin call, after the HTML flag.
void AndroidPlatformUtils::ShowEmailComposer(const std::string& toAddress, const std::string& subject,
                                             const std::string& text, bool isHTML,
                                             const std::string& attachmentFilePath)
{
    if (auto plugin = Plugin())
        plugin->ShowEmailComposer(toAddress, subject, text, isHTML, attachmentFilePath);
}

// Two empty strings fill the places between the body and the request code: (60, "A", "B") reaches
// the plugin as (60, "A", "B", "", "", -1).
int AndroidPlatformUtils::ScheduleNotification(std::int64_t secondsFromNow, const std::string& title,
                                               const std::string& body, const std::string& /*soundName*/)
{
    // Kept in a named variable because the result is needed with and without a plugin; it also
    // keeps the plugin alive until its id has been returned.
    auto plugin = Plugin();
    return plugin ? plugin->ScheduleNotification(secondsFromNow, title, body, "", "", kNoRequestCode) : kNotScheduled;
}

// Chosen when at least four strings follow the seconds; with two or three the shorter overload is
// taken. Extra data and icons left out arrive as empty strings and are passed on as such.
int AndroidPlatformUtils::ScheduleNotification(std::int64_t secondsFromNow, const std::string& title,
                                               const std::string& subtitle, const std::string& /*soundName*/,
                                               const std::string& tickerText, const std::string& extraData,
                                               const std::string& smallIcon, const std::string& largeIcon)
{
    auto plugin = Plugin();
    return plugin ? plugin->ScheduleNotification(secondsFromNow, title, subtitle, tickerText, extraData, smallIcon,
                                                 largeIcon, kNoRequestCode)
                  : kNotScheduled;
}

// Takes an id returned by ScheduleNotification. It is not checked here, so even a -1 is handed to
// the plugin.
void AndroidPlatformUtils::CancelNotification(int notificationId)
{
    if (auto plugin = Plugin())
        plugin->CancelNotification(notificationId);
}

void AndroidPlatformUtils::CancelAllNotifications()
{
    if (auto plugin = Plugin())
        plugin->CancelAllNotifications();
}

} // namespace Qor::Platform
