/*
 * PlatformUtils is tested here through plugins that record the calls passed on to them, next to
 * plain checks of its screen, path, package, clock and byte-order helpers. Plugins are found by
 * registered name and by type. Alerts and progress dialogs go to the native dialogs plugin when
 * there is one and otherwise to the extras plugin, which also takes reviews, toasts and
 * notifications. Expected lines therefore show both the receiver and the arguments it got.
 */
#include "device/platform/platform_utils.h"

#include "device/platform/android_platform_utils.h"
#include "device/platform/native_plugins.h"
#include "device/platform/ntp_helper.h"
#include "engine/core/content.h"
#include "engine/rendering/screen.h"
#include "engine/time/wall_clock.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Qor::Platform;
using testing::ElementsAre;

namespace {

// Writes every call it receives to `calls` as "<operation>(<arguments>)".
class RecordingExtras : public NativeExtrasPlugin {
public:
    std::vector<std::string> calls;

    bool AskForReview(int launches, int hoursUntilFirst, int hoursBetween, const std::string& title,
                      const std::string& message, bool alternativeStore) override
    {
        Note("AskForReview", {std::to_string(launches), std::to_string(hoursUntilFirst), std::to_string(hoursBetween),
                              title, message, Flag(alternativeStore)});
        return true;
    }
    void AskForReviewNow(const std::string& title, const std::string& message, bool alternativeStore) override
    {
        Note("AskForReviewNow", {title, message, Flag(alternativeStore)});
    }
    void ShowAlert(const std::string& title, const std::string& message, const std::string& positive) override
    {
        Note("ShowAlert", {title, message, positive});
    }
    // Recorded under the same name as the form with one button; the number of arguments tells them
    // apart.
    void ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                   const std::string& negative) override
    {
        Note("ShowAlert", {title, message, positive, negative});
    }
    void ShowProgressDialog(const std::string& title, const std::string& message) override
    {
        Note("ShowProgressDialog", {title, message});
    }
    void ShowToast(const std::string& text, bool useShortDuration) override
    {
        Note("ShowToast", {text, Flag(useShortDuration)});
    }
    int ScheduleNotification(std::int64_t seconds, const std::string& title, const std::string& subtitle,
                             const std::string& ticker, const std::string& extra, int requestCode) override
    {
        Note("ScheduleNotification", {std::to_string(seconds), title, subtitle, ticker, extra,
                                      std::to_string(requestCode)});
        // The two forms return different ids, 7 and 8, so a test can tell which one ran and that
        // its result came back to the caller.
        return 7;
    }
    int ScheduleNotification(std::int64_t seconds, const std::string& title, const std::string& subtitle,
                             const std::string& ticker, const std::string& extra, const std::string& smallIcon,
                             const std::string& largeIcon, int requestCode) override
    {
        Note("ScheduleNotification", {std::to_string(seconds), title, subtitle, ticker, extra, smallIcon, largeIcon,
                                      std::to_string(requestCode)});
        return 8;
    }
    void CancelNotification(int id) override { Note("CancelNotification", {std::to_string(id)}); }

private:
    static std::string Flag(bool value) { return value ? "true" : "false"; }
    // Joins the arguments with commas and keeps empty ones: an empty ticker and extra appear as
    // "Body,,,-1".
    void Note(const std::string& operation, const std::vector<std::string>& arguments)
    {
        std::string line = operation + "(";
        for (std::size_t i = 0; i < arguments.size(); ++i)
            line += (i ? "," : "") + arguments[i];
        calls.push_back(line + ")");
    }
};

class RecordingDialogs : public NativeDialogsPlugin {
public:
    std::vector<std::string> calls;

    void ShowMessageBox(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                        bool cancelable, std::function<void(int)> onButton) override
    {
        std::string line = "MessageBox(" + title + "," + message;
        for (const auto& button : buttons)
            line += "," + button;
        // Only the presence of the callback is recorded; it is not called here.
        calls.push_back(line + "," + (cancelable ? "true" : "false") + "," + (onButton ? "callback" : "none") + ")");
    }
    void ShowProgressDialog(const std::string& title, const std::string& message, bool cancelable,
                            bool indeterminate) override
    {
        calls.push_back("Progress(" + title + "," + message + "," + (cancelable ? "true" : "false") + "," +
                        (indeterminate ? "true" : "false") + ")");
    }
    void HideProgressDialog() override { calls.push_back("HideProgress()"); }
};

class PlatformUtilsTest : public TestSupport::EngineTest {};

TEST_F(PlatformUtilsTest, ATabletHasADiagonalOfSevenInchesOrMore)
{
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
    };
    // The diagonal in pixels is divided by the density. For 1120 x 840 it is 1400 pixels: at 200
    // dpi exactly 7.0 inches, which counts as a tablet, and at 201 about 6.97, which does not. A
    // density of 0 gives infinity, and so a tablet. 60000 squared is 3.6 billion, more than a
    // signed 32-bit integer holds, so the squares need a wider type.
    for (const Case c : {Case{2048, 1536, 264, true},   // 9.7 in
                         Case{1920, 1080, 440, false},  // 5.0 in
                         Case{1120, 840, 200, true},    // exactly 7.0 in
                         Case{1120, 840, 201, false},
                         Case{1920, 1080, 0, true},     // an unknown density divides to infinity
                         Case{60000, 60000, 96, true}}) // squares that overflow 32 bits
        EXPECT_EQ(PlatformUtils::IsTablet(c.width, c.height, c.dpi), c.tablet)
            << c.width << "x" << c.height << " at " << c.dpi;
}

TEST_F(PlatformUtilsTest, IsTabletReadsTheScreen)
{
    // Portrait sizes this time: swapping width and height leaves the diagonal unchanged, so the
    // answers match those for landscape.
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Screen::SetDpi(440);
    EXPECT_FALSE(PlatformUtils::IsTablet());
    Engine::Screen::SetResolution(1536, 2048);
    Engine::Screen::SetDpi(264);
    EXPECT_TRUE(PlatformUtils::IsTablet());
}

TEST_F(PlatformUtilsTest, AStreamingAssetPathHasOneSlashBeforeTheFile)
{
    // The base path ends without a slash, so the overload with a file name has to add the one
    // between them.
    const std::string base = PlatformUtils::GetStreamingAssetsPath();
    EXPECT_EQ(base, Engine::Content::Path("StreamingAssets").string());
    EXPECT_EQ(PlatformUtils::GetStreamingAssetsPath("music/theme.ogg"), base + "/music/theme.ogg");
}

TEST_F(PlatformUtilsTest, WithoutPluginsTheServicesDoNothing)
{
    PlatformUtils::ShowAlert("Title", "Message", "OK");
    PlatformUtils::ShowProgressDialog("Title", "Message");
    PlatformUtils::HideProgressDialog();
    // With no plugin to give an id, both forms return -1, and nothing is logged.
    EXPECT_EQ(PlatformUtils::ScheduleNotification(60, "Title", "Body"), -1);
    EXPECT_EQ(PlatformUtils::ScheduleNotification(60, "Title", "Sub", "", "Ticker"), -1);
    EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(PlatformUtilsTest, ThePluginGetsTheCallsAsTheAndroidBridgePassesThem)
{
    auto extras = std::make_shared<RecordingExtras>();
    NativePlugins::Register(AndroidPlatformUtils::kPluginName, extras);

    // The caller gives no store choice; the plugin receives false as its last argument.
    PlatformUtils::AskForReview(3, 24, 48, "Rate", "Like it?");
    PlatformUtils::AskForReviewNow("Rate", "Now?");
    PlatformUtils::ShowAlert("T", "M", "Yes", "No");
    PlatformUtils::ShowToast("Saved", true);
    // The sound "meow.ogg" is not among the arguments the plugin gets. The body arrives as the
    // subtitle, ticker and extra are empty, and the request code is -1.
    EXPECT_EQ(PlatformUtils::ScheduleNotification(60, "Title", "Body", "meow.ogg"), 7);
    // Giving icons selects the longer plugin call, hence the 8.
    EXPECT_EQ(PlatformUtils::ScheduleNotification(90, "Title", "Sub", "meow.ogg", "Tick", "x", "small", "large"), 8);
    PlatformUtils::CancelNotification(7);
    EXPECT_THAT(extras->calls, ElementsAre("AskForReview(3,24,48,Rate,Like it?,false)",
                                           "AskForReviewNow(Rate,Now?,false)", "ShowAlert(T,M,Yes,No)",
                                           "ShowToast(Saved,true)", "ScheduleNotification(60,Title,Body,,,-1)",
                                           "ScheduleNotification(90,Title,Sub,Tick,x,small,large,-1)",
                                           "CancelNotification(7)"));
}

TEST_F(PlatformUtilsTest, ThePluginIsAlsoFoundUnderItsVendorsNamespace)
{
    auto extras = std::make_shared<RecordingExtras>();
    // Only the full name "<namespace>.<name>" is registered, so the search has to try it when the
    // short name finds nothing.
    NativePlugins::Register(std::string(AndroidPlatformUtils::kPluginVendorNamespace) + "." +
                                AndroidPlatformUtils::kPluginName,
                            extras);
    PlatformUtils::ShowAlert("T", "M", "OK");
    EXPECT_THAT(extras->calls, ElementsAre("ShowAlert(T,M,OK)"));

    // The short name now leads to a dialogs plugin. Its type does not fit, so the search must go
    // on to the full name instead of stopping there.
    NativePlugins::Register(AndroidPlatformUtils::kPluginName, std::make_shared<RecordingDialogs>());
    PlatformUtils::ShowAlert("T", "M", "Again"); // a plugin of another kind under the name does not count
    EXPECT_THAT(extras->calls, ElementsAre("ShowAlert(T,M,OK)", "ShowAlert(T,M,Again)"));
}

TEST_F(PlatformUtilsTest, NativeDialogsTakeAlertsAndProgressFirst)
{
    auto extras = std::make_shared<RecordingExtras>();
    auto dialogs = std::make_shared<RecordingDialogs>();
    NativePlugins::Register(AndroidPlatformUtils::kPluginName, extras);
    NativePlugins::Register(PlatformUtils::kNativeDialogsName, dialogs);

    PlatformUtils::ShowAlert("T", "M", "OK");
    PlatformUtils::ShowAlert("T", "M", "Yes", "No");
    PlatformUtils::ShowProgressDialog("Loading", "Wait");
    PlatformUtils::HideProgressDialog();
    PlatformUtils::ShowToast("Hi", false);
    // Alerts are passed as cancelable and without a callback. The progress dialog is not
    // cancelable and is indeterminate.
    EXPECT_THAT(dialogs->calls, ElementsAre("MessageBox(T,M,OK,true,none)", "MessageBox(T,M,Yes,No,true,none)",
                                            "Progress(Loading,Wait,false,true)", "HideProgress()"));
    // The toast alone reaches the extras plugin; alerts and progress are not sent to both.
    EXPECT_THAT(extras->calls, ElementsAre("ShowToast(Hi,false)"));

    // Plugins are looked up again on later calls: once the dialogs are gone, the next progress
    // dialog goes to extras.
    NativePlugins::Unregister(PlatformUtils::kNativeDialogsName);
    PlatformUtils::ShowProgressDialog("Loading", "Wait");
    EXPECT_THAT(extras->calls, ElementsAre("ShowToast(Hi,false)", "ShowProgressDialog(Loading,Wait)"));
}

TEST_F(PlatformUtilsTest, OnTheDesktopThePackageIdentityComesFromThePlayerSettings)
{
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/platform/content");
    EXPECT_EQ(AndroidPlatformUtils::GetPackageName(), "org.example.mewsly");
    EXPECT_EQ(AndroidPlatformUtils::GetPackageVersionCode(), 42);
    // EXPECT failures let the test run on to this line, which puts the content root back. An
    // ASSERT above would return early and leave the test root in place.
    Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
}

TEST_F(PlatformUtilsTest, NetworkTimeIsTheDevicesClock)
{
    const Engine::DateTime pinned(2024, 5, 6, 7, 8, 9, Engine::DateTimeKind::Local);
    // Holds the clock still until the end of the test; otherwise time could pass between the two
    // readings being compared.
    Engine::ScopedWallClock clock(pinned);
    EXPECT_EQ(NTPHelper::GetNetworkTime(), Engine::WallClock::Now());
    // Naming a server makes no difference to the result.
    EXPECT_EQ(NTPHelper::GetNetworkTime("time.example"), Engine::WallClock::Now());
}

TEST_F(PlatformUtilsTest, SwapEndiannessReversesTheLowFourBytes)
{
    struct Case {
        std::uint64_t in;
        std::uint32_t out;
    };
    // The upper half of a 64-bit input is dropped: from 0xAABBCCDD11223344 only 0x11223344 remains
    // and becomes 0x44332211. Leading zero bytes count too, so 0xFF moves to the top as
    // 0xFF000000.
    for (const Case c : {Case{0x12345678u, 0x78563412u}, Case{0xAABBCCDD11223344ull, 0x44332211u},
                         Case{0, 0}, Case{0xFFu, 0xFF000000u}})
        EXPECT_EQ(NTPHelper::SwapEndianness(c.in), c.out) << std::hex << c.in;
}

} // namespace
