#pragma once

#include <cstdint>
#include <string>

namespace Qor::Platform {

// The phone's native services through the native-extras plugin, looked up by name at each
// call, first as kPluginName and then within kPluginVendorNamespace. Without the plugin
// every operation returns at once and notifications answer -1.
class AndroidPlatformUtils {
public:
    static constexpr const char* kPluginName = "AndroidNativeExtras";
    static constexpr const char* kPluginVendorNamespace = "NativeExtras";
    // The runtime player setting that holds the version code on the desktop.
    static constexpr const char* kVersionCodeSetting = "bundleVersionCode";

    AndroidPlatformUtils() = delete;

    // The application's identity. On the desktop they come from the runtime player
    // settings: the bundle identifier, and the integer setting kVersionCodeSetting (0 when
    // it is missing or no number).
    static std::string GetPackageName();
    static int GetPackageVersionCode();

    static void AskForReviewSetButtonTitles(const std::string& remindMeLaterTitle,
                                            const std::string& dontAskAgainTitle, const std::string& rateItTitle);
    static void AskForReview(int launchesUntilPrompt, int hoursUntilFirstPrompt, int hoursBetweenPrompts,
                             const std::string& title, const std::string& message);
    static void AskForReviewNow(const std::string& title, const std::string& message);
    static void ResetAskForReview();
    static void ShowToast(const std::string& text, bool useShortDuration);
    static void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton);
    static void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                          const std::string& negativeButton);
    static void ShowAlertPrompt(const std::string& title, const std::string& message, const std::string& promptHint,
                                const std::string& promptText, const std::string& positiveButton,
                                const std::string& negativeButton);
    static void ShowAlertPromptWithTwoFields(const std::string& title, const std::string& message,
                                             const std::string& promptHintOne, const std::string& promptTextOne,
                                             const std::string& promptHintTwo, const std::string& promptTextTwo,
                                             const std::string& positiveButton, const std::string& negativeButton);
    static void ShowProgressDialog(const std::string& title, const std::string& message);
    static void HideProgressDialog();
    static void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text,
                                  bool isHTML);
    static void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text,
                                  bool isHTML, const std::string& attachmentFilePath);
    // The plugin's notification id, or -1. The sound is not passed on.
    static int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title, const std::string& body,
                                    const std::string& soundName = "");
    static int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title,
                                    const std::string& subtitle, const std::string& soundName,
                                    const std::string& tickerText, const std::string& extraData = "",
                                    const std::string& smallIcon = "", const std::string& largeIcon = "");
    static void CancelNotification(int notificationId);
    static void CancelAllNotifications();
};

} // namespace Qor::Platform
