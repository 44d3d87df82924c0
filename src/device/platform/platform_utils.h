#pragma once

#include <cstdint>
#include <string>

namespace Qor::Platform {

// Device facts and the phone's native user-interface services. The services go to the
// platform implementation (AndroidPlatformUtils, which stands in on the desktop too);
// alerts and progress dialogs go first to a native dialogs plugin registered as
// kNativeDialogsName, when there is one.
class PlatformUtils {
public:
    static constexpr const char* kNativeDialogsName = "NativeDialogs";
    static constexpr float kTabletDiagonalInches = 7.0f;

    PlatformUtils() = delete;

    // Whether the current screen's diagonal is at least seven inches.
    static bool IsTablet();
    // The same for a given screen. A density of 0 makes any screen a tablet.
    static bool IsTablet(int width, int height, float dpi);

    // The folder of the read-only files that ship with the application.
    static std::string GetStreamingAssetsPath();
    // The file's path in that folder, with exactly one "/" after the folder.
    static std::string GetStreamingAssetsPath(const std::string& filePath);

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
    static void ShowToast(const std::string& text, bool useShortDuration);
    static void AskForReviewSetButtonTitles(const std::string& remindMeLaterTitle,
                                            const std::string& dontAskAgainTitle, const std::string& rateItTitle);
    static void AskForReview(int launchesUntilPrompt, int hoursUntilFirstPrompt, int hoursBetweenPrompts,
                             const std::string& title, const std::string& message);
    static void AskForReviewNow(const std::string& title, const std::string& message);
    static void ResetAskForReview();
    static void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text,
                                  bool isHTML);
    static void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text,
                                  bool isHTML, const std::string& attachmentFilePath);
    // The notification's id, or -1 when none was scheduled.
    static int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title, const std::string& body,
                                    const std::string& soundName = "");
    // The long form needs the ticker text, which keeps it apart from the short form.
    static int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title,
                                    const std::string& subtitle, const std::string& soundName,
                                    const std::string& tickerText, const std::string& extraData = "",
                                    const std::string& smallIcon = "", const std::string& largeIcon = "");
    static void CancelNotification(int notificationId);
    static void CancelAllNotifications();
};

} // namespace Qor::Platform
