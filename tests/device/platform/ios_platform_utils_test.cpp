/*
 * The static iOSPlatformUtils calls are checked by registering a plugin that writes down what
 * reaches it. One fixed series of calls runs twice: with a plugin of the right type, where the
 * recorded lines and the log are compared, and with a plugin of another type under the same name,
 * where nothing may happen. The content root points to test settings, which supply the app store
 * id.
 */
#include "device/platform/ios_platform_utils.h"

#include "device/platform/native_plugins.h"
#include "engine/core/content.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qor::Platform;
using testing::ElementsAre;

namespace {

// Writes every call it receives to `calls` as "<operation>(<arguments>)".
class RecordingIosExtras : public iOSNativeExtrasPlugin {
public:
    std::vector<std::string> calls;

    void ShowReviewPrompt(int launches, int hoursBetween, const std::string& title, const std::string& message,
                          const std::string& appStoreId) override
    {
        Note("Review", {std::to_string(launches), std::to_string(hoursBetween), title, message, appStoreId});
    }
    void ShowReviewPromptNow(const std::string& title, const std::string& message,
                             const std::string& appStoreId) override
    {
        Note("ReviewNow", {title, message, appStoreId});
    }
    // The buttons follow title and message in one flat list, so an alert with two buttons is
    // recorded as "Alert(T,M,Yes,No)".
    void ShowAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons) override
    {
        std::vector<std::string> arguments{title, message};
        arguments.insert(arguments.end(), buttons.begin(), buttons.end());
        Note("Alert", arguments);
    }
    void ShowActivityIndicator(const std::string& label) override { Note("Activity", {label}); }
    void HideActivityIndicator() override { Note("HideActivity", {}); }
    void ShowMailComposer(const std::string& to, const std::string& subject, const std::string& text,
                          bool isHTML) override
    {
        Note("Mail", {to, subject, text, isHTML ? "html" : "plain"});
    }
    // Both composers are recorded as "Mail"; four arguments mean no attachment, seven mean one.
    void ShowMailComposer(const std::string& path, const std::string& type, const std::string& name,
                          const std::string& to, const std::string& subject, const std::string& text,
                          bool isHTML) override
    {
        Note("Mail", {path, type, name, to, subject, text, isHTML ? "html" : "plain"});
    }

private:
    // Puts a comma before all arguments but the first. Empty arguments stay visible as
    // neighbouring commas; a comma inside an argument is not escaped.
    void Note(const std::string& operation, const std::vector<std::string>& arguments)
    {
        std::string line = operation + "(";
        for (std::size_t i = 0; i < arguments.size(); ++i)
            line += (i ? "," : "") + arguments[i];
        calls.push_back(line + ")");
    }
};

class iOSPlatformUtilsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/platform/content"); }
    void TearDown() override
    {
        // Removes the plugin under this name so that it is not still registered for the next test.
        NativePlugins::Unregister(iOSPlatformUtils::kPluginName);
        Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    }
    // Every operation, in one order.
    static void CallEverything()
    {
        iOSPlatformUtils::AskForReviewSetButtonTitles("Later", "Never", "Rate");
        iOSPlatformUtils::AskForReview(3, 24, 48, "Like it?", "Rate us");
        iOSPlatformUtils::AskForReviewNow("Like it?", "Rate us");
        iOSPlatformUtils::ResetAskForReview();
        iOSPlatformUtils::ShowAlert("T", "M", "OK");
        iOSPlatformUtils::ShowAlert("T", "M", "Yes", "No");
        iOSPlatformUtils::ShowProgressDialog("Loading", "Please wait");
        iOSPlatformUtils::HideProgressDialog();
        iOSPlatformUtils::ShowEmailComposer("a@b.c", "S", "Body", false);
        iOSPlatformUtils::ShowEmailComposer("a@b.c", "S", "<b>Body</b>", true, "/tmp/cat.png");
        iOSPlatformUtils::ShowToast("Hi", true);
        iOSPlatformUtils::ShowAlertPrompt("T", "M", "hint", "text", "OK", "Cancel");
        iOSPlatformUtils::ShowAlertPromptWithTwoFields("T", "M", "h1", "t1", "h2", "t2", "OK", "Cancel");
        iOSPlatformUtils::CancelNotification(4);
        iOSPlatformUtils::CancelAllNotifications();
    }
};

TEST_F(iOSPlatformUtilsTest, ThePluginGetsTheCallsWithTheAppStoreIdOfTheSettings)
{
    auto extras = std::make_shared<RecordingIosExtras>();
    NativePlugins::Register(iOSPlatformUtils::kPluginName, extras);

    CallEverything();

    // Some arguments do not reach the plugin: the 24 hours before the first review prompt and the
    // progress message "Please wait". The attachment's type and name are passed empty, hence the
    // three commas after its path. Setting button titles, resetting the review and cancelling
    // notifications leave no line.
    EXPECT_THAT(extras->calls,
                ElementsAre("Review(3,48,Like it?,Rate us,123456789)", "ReviewNow(Like it?,Rate us,123456789)",
                            "Alert(T,M,OK)", "Alert(T,M,Yes,No)", "Activity(Loading)", "HideActivity()",
                            "Mail(a@b.c,S,Body,plain)", "Mail(/tmp/cat.png,,,a@b.c,S,<b>Body</b>,html)"));
    // The platform has no toasts or prompts.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 3);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Not implemented"));
    // Both forms answer -1 even with the plugin there. They run after the warnings were counted,
    // so that count does not cover them.
    EXPECT_EQ(iOSPlatformUtils::ScheduleNotification(60, "T", "Body"), -1);
    EXPECT_EQ(iOSPlatformUtils::ScheduleNotification(60, "T", "Sub", "", "ticker", "extra", "small", "large"), -1);
}

// A plugin of the wrong type under the right name must count as no plugin at all.
TEST_F(iOSPlatformUtilsTest, WithoutThePluginEveryOperationReturnsAtOnce)
{
    // The Android plugin is not the other platform's.
    NativePlugins::Register(iOSPlatformUtils::kPluginName, std::make_shared<NativeExtrasPlugin>());

    CallEverything();

    // Toasts and prompts warn when the plugin is present. The empty log shows that the plugin is
    // looked for before that warning is given.
    EXPECT_TRUE(log_.Messages().empty());
    EXPECT_EQ(iOSPlatformUtils::ScheduleNotification(60, "T", "Body"), -1);
}

} // namespace
