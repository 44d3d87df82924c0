/*
 * Classifies the screen by its physical diagonal, builds paths to the shipped files and hands
 * user-interface requests to a native implementation. Alerts and progress dialogs ask for the
 * dialogs plugin at each call and fall back to AndroidPlatformUtils; the other requests go
 * straight there. No state is kept between calls, so registering or removing the plugin changes
 * the route of the next call.
 */
#include "device/platform/platform_utils.h"

#include "device/platform/android_platform_utils.h"
#include "device/platform/native_plugins.h"
#include "engine/core/content.h"
#include "engine/rendering/screen.h"

#include <cmath>

namespace Qor::Platform {
namespace {

// Null both when the name is unregistered and when the plugin under it has another type, so either
// case takes the caller's fallback. The returned shared_ptr keeps the plugin alive for the length
// of the call, even if it is unregistered meanwhile.
std::shared_ptr<NativeDialogsPlugin> Dialogs()
{
    return NativePlugins::Find<NativeDialogsPlugin>(PlatformUtils::kNativeDialogsName);
}

} // namespace

bool PlatformUtils::IsTablet() { return IsTablet(Engine::Screen::width(), Engine::Screen::height(), Engine::Screen::dpi()); }

bool PlatformUtils::IsTablet(int width, int height, float dpi)
{
    // Squared in 64 bits: a large screen would overflow 32.
    const std::int64_t w = width;
    const std::int64_t h = height;
    // Pythagoras in pixels, so swapping width and height on rotation does not change the answer.
    // For 1920 x 1200 this gives about 2264.
    const float diagonalPixels = std::sqrt(static_cast<float>(h * h + w * w));
    // Pixels divided by pixels per inch give inches, and the limit itself counts as a tablet. At
    // 320 dpi, 1920 x 1200 is about 7.08 inches and passes, while 1920 x 1080 is about 6.88 and
    // does not.
    return diagonalPixels / dpi >= kTabletDiagonalInches;
}

std::string PlatformUtils::GetStreamingAssetsPath() { return Engine::Content::Path("StreamingAssets").string(); }

std::string PlatformUtils::GetStreamingAssetsPath(const std::string& filePath)
{
    std::string path = GetStreamingAssetsPath();
    // The empty test has to come first, because back() on an empty string is undefined. A folder
    // that already ends in "/" gets no second one.
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + filePath;
}

void PlatformUtils::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton)
{
    // The box is cancelable, and the null callback means the pressed button is not reported to the
    // caller.
    if (auto dialogs = Dialogs())
        dialogs->ShowMessageBox(title, message, {positiveButton}, true, nullptr);
    else
        AndroidPlatformUtils::ShowAlert(title, message, positiveButton);
}

void PlatformUtils::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                              const std::string& negativeButton)
{
    // The order of the labels sets the button indexes: 0 is the positive button, 1 the negative
    // one. As with one button, the choice is not reported.
    if (auto dialogs = Dialogs())
        dialogs->ShowMessageBox(title, message, {positiveButton, negativeButton}, true, nullptr);
    else
        AndroidPlatformUtils::ShowAlert(title, message, positiveButton, negativeButton);
}

void PlatformUtils::ShowAlertPrompt(const std::string& title, const std::string& message,
                                    const std::string& promptHint, const std::string& promptText,
                                    const std::string& positiveButton, const std::string& negativeButton)
{
    // NativeDialogsPlugin has no operation for text entry, so prompts bypass it even when it is
    // registered.
    AndroidPlatformUtils::ShowAlertPrompt(title, message, promptHint, promptText, positiveButton, negativeButton);
}

void PlatformUtils::ShowAlertPromptWithTwoFields(const std::string& title, const std::string& message,
                                                 const std::string& promptHintOne, const std::string& promptTextOne,
                                                 const std::string& promptHintTwo, const std::string& promptTextTwo,
                                                 const std::string& positiveButton,
                                                 const std::string& negativeButton)
{
    AndroidPlatformUtils::ShowAlertPromptWithTwoFields(title, message, promptHintOne, promptTextOne, promptHintTwo,
                                                       promptTextTwo, positiveButton, negativeButton);
}

void PlatformUtils::ShowProgressDialog(const std::string& title, const std::string& message)
{
    // The flags ask for a dialog that is not cancelable and is indeterminate. The caller therefore
    // has to end it with HideProgressDialog on every path, failures included.
    if (auto dialogs = Dialogs())
        dialogs->ShowProgressDialog(title, message, false, true);
    else
        AndroidPlatformUtils::ShowProgressDialog(title, message);
}

void PlatformUtils::HideProgressDialog()
{
    // The plugin is looked up again here, not remembered from ShowProgressDialog. Its registration
    // must stay the same between the two calls, or the hide goes to a different implementation
    // from the one that shows the dialog.
    if (auto dialogs = Dialogs())
        dialogs->HideProgressDialog();
    else
        AndroidPlatformUtils::HideProgressDialog();
}

void PlatformUtils::ShowToast(const std::string& text, bool useShortDuration)
{
    AndroidPlatformUtils::ShowToast(text, useShortDuration);
}

void PlatformUtils::AskForReviewSetButtonTitles(const std::string& remindMeLaterTitle,
                                                const std::string& dontAskAgainTitle, const std::string& rateItTitle)
{
    AndroidPlatformUtils::AskForReviewSetButtonTitles(remindMeLaterTitle, dontAskAgainTitle, rateItTitle);
}

void PlatformUtils::AskForReview(int launchesUntilPrompt, int hoursUntilFirstPrompt, int hoursBetweenPrompts,
                                 const std::string& title, const std::string& message)
{
    AndroidPlatformUtils::AskForReview(launchesUntilPrompt, hoursUntilFirstPrompt, hoursBetweenPrompts, title, message);
}

void PlatformUtils::AskForReviewNow(const std::string& title, const std::string& message)
{
    AndroidPlatformUtils::AskForReviewNow(title, message);
}

void PlatformUtils::ResetAskForReview() { AndroidPlatformUtils::ResetAskForReview(); }

void PlatformUtils::ShowEmailComposer(const std::string& toAddress, const std::string& subject,
                                      const std::string& text, bool isHTML)
{
    AndroidPlatformUtils::ShowEmailComposer(toAddress, subject, text, isHTML);
}

void PlatformUtils::ShowEmailComposer(const std::string& toAddress, const std::string& subject,
                                      const std::string& text, bool isHTML, const std::string& attachmentFilePath)
{
    AndroidPlatformUtils::ShowEmailComposer(toAddress, subject, text, isHTML, attachmentFilePath);
}

int PlatformUtils::ScheduleNotification(std::int64_t secondsFromNow, const std::string& title,
                                        const std::string& body, const std::string& soundName)
{
    // The result is handed back as it comes, so callers have to expect -1 as well as an id.
    return AndroidPlatformUtils::ScheduleNotification(secondsFromNow, title, body, soundName);
}

int PlatformUtils::ScheduleNotification(std::int64_t secondsFromNow, const std::string& title,
                                        const std::string& subtitle, const std::string& soundName,
                                        const std::string& tickerText, const std::string& extraData,
                                        const std::string& smallIcon, const std::string& largeIcon)
{
    // The arguments are matched by position and seven of the eight are strings, so a swapped pair
    // would still compile. Keep the order in step with the declaration when changing either side.
    return AndroidPlatformUtils::ScheduleNotification(secondsFromNow, title, subtitle, soundName, tickerText,
                                                      extraData, smallIcon, largeIcon);
}

// The id is passed on unchecked, including a -1 kept from a schedule call that failed.
void PlatformUtils::CancelNotification(int notificationId) { AndroidPlatformUtils::CancelNotification(notificationId); }

void PlatformUtils::CancelAllNotifications() { AndroidPlatformUtils::CancelAllNotifications(); }

} // namespace Qor::Platform
