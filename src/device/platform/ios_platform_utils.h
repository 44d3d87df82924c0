#pragma once

#include <cstdint>
#include <string>

namespace Qor::Platform {

// The native services of the other mobile platform through its native-extras plugin,
// looked up by the name kPluginName at each call. Without the plugin every operation
// returns at once. The platform has no toasts, text prompts or local notifications:
// those log "Not implemented" (with the plugin), notifications answer -1.
class iOSPlatformUtils {
public:
    static constexpr const char* kPluginName = "iOSNativeExtras";
    // The runtime player setting that holds the application's store id for the review prompt.
    static constexpr const char* kAppStoreIdSetting = "iTunesAppId";

    iOSPlatformUtils() = delete;

    // The platform's prompt has no button titles of its own and no reset: these do nothing.
    static void AskForReviewSetButtonTitles(const std::string& remindMeLaterTitle,
                                            const std::string& dontAskAgainTitle, const std::string& rateItTitle);
    static void ResetAskForReview();
    // The hours until the first prompt are not passed on.
    static void AskForReview(int launchesUntilPrompt, int hoursUntilFirstPrompt, int hoursBetweenPrompts,
                             const std::string& title, const std::string& message);
    static void AskForReviewNow(const std::string& title, const std::string& message);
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
    // An activity indicator labelled with the title; the message is not shown.
    static void ShowProgressDialog(const std::string& title, const std::string& message);
    static void HideProgressDialog();
    static void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text,
                                  bool isHTML);
    static void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text,
                                  bool isHTML, const std::string& attachmentFilePath);
    // Always -1: nothing is scheduled.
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
