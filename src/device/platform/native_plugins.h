#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Qor::Platform {

// A native service found by name at run time. None ships with the game: the registry is
// empty unless the platform (or a test) registers one, and every call that needs a
// missing plugin does nothing.
class NativePlugin {
public:
    virtual ~NativePlugin() = default;
};

// The phone's native-extras services. Each operation does nothing unless a plugin
// implements it; notifications then answer -1 (none scheduled).
class NativeExtrasPlugin : public NativePlugin {
public:
    virtual void AskForReviewSetButtonTitles(const std::string& remindMeLaterTitle,
                                             const std::string& dontAskAgainTitle, const std::string& rateItTitle) {}
    virtual bool AskForReview(int launchesUntilPrompt, int hoursUntilFirstPrompt, int hoursBetweenPrompts,
                              const std::string& title, const std::string& message, bool alternativeStore)
    {
        return false;
    }
    virtual void AskForReviewNow(const std::string& title, const std::string& message, bool alternativeStore) {}
    virtual void ResetAskForReview() {}
    virtual void ShowToast(const std::string& text, bool useShortDuration) {}
    virtual void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton) {}
    virtual void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                           const std::string& negativeButton) {}
    virtual void ShowAlertPrompt(const std::string& title, const std::string& message, const std::string& promptHint,
                                 const std::string& promptText, const std::string& positiveButton,
                                 const std::string& negativeButton) {}
    virtual void ShowAlertPromptWithTwoFields(const std::string& title, const std::string& message,
                                              const std::string& promptHintOne, const std::string& promptTextOne,
                                              const std::string& promptHintTwo, const std::string& promptTextTwo,
                                              const std::string& positiveButton, const std::string& negativeButton) {}
    virtual void ShowProgressDialog(const std::string& title, const std::string& message) {}
    virtual void HideProgressDialog() {}
    virtual void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text,
                                   bool isHTML) {}
    virtual void ShowEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& text,
                                   bool isHTML, const std::string& attachmentFilePath) {}
    virtual int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title,
                                     const std::string& subtitle, const std::string& tickerText,
                                     const std::string& extraData, int requestCode)
    {
        return -1;
    }
    virtual int ScheduleNotification(std::int64_t secondsFromNow, const std::string& title,
                                     const std::string& subtitle, const std::string& tickerText,
                                     const std::string& extraData, const std::string& smallIcon,
                                     const std::string& largeIcon, int requestCode)
    {
        return -1;
    }
    virtual void CancelNotification(int notificationId) {}
    virtual void CancelAllNotifications() {}
};

// The native-extras services of the other mobile platform. Each operation does nothing
// unless a plugin implements it.
class iOSNativeExtrasPlugin : public NativePlugin {
public:
    virtual void ShowReviewPrompt(int launchesUntilPrompt, int hoursBetweenPrompts, const std::string& title,
                                  const std::string& message, const std::string& appStoreId) {}
    virtual void ShowReviewPromptNow(const std::string& title, const std::string& message,
                                     const std::string& appStoreId) {}
    // One or two labels, the positive one first.
    virtual void ShowAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons) {}
    virtual void ShowActivityIndicator(const std::string& label) {}
    virtual void HideActivityIndicator() {}
    virtual void ShowMailComposer(const std::string& toAddress, const std::string& subject, const std::string& text,
                                  bool isHTML) {}
    // An empty attachment type or name leaves the choice to the platform.
    virtual void ShowMailComposer(const std::string& attachmentFilePath, const std::string& attachmentType,
                                  const std::string& attachmentName, const std::string& toAddress,
                                  const std::string& subject, const std::string& text, bool isHTML) {}
};

// A native dialogs component: message boxes and progress dialogs drawn by the platform.
class NativeDialogsPlugin : public NativePlugin {
public:
    // onButton gets the index of the pressed button; it may be empty.
    virtual void ShowMessageBox(const std::string& title, const std::string& message,
                                const std::vector<std::string>& buttons, bool cancelable,
                                std::function<void(int)> onButton) = 0;
    virtual void ShowProgressDialog(const std::string& title, const std::string& message, bool cancelable,
                                    bool indeterminate) = 0;
    virtual void HideProgressDialog() = 0;
};

// The plugins of the current runtime, by name.
class NativePlugins {
public:
    static void Register(const std::string& name, std::shared_ptr<NativePlugin> plugin);
    static void Unregister(const std::string& name);
    // The plugin of that name when it is a T, else null.
    template <class T>
    static std::shared_ptr<T> Find(const std::string& name)
    {
        return std::dynamic_pointer_cast<T>(FindAny(name));
    }

private:
    static std::shared_ptr<NativePlugin> FindAny(const std::string& name);
};

} // namespace Qor::Platform
