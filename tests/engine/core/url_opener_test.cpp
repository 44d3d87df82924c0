/*
 * Checks which addresses Application::OpenURL passes on to the installed opener, and how the
 * desktop opener hands one to another program. The fixture installs a recorder for the length of a
 * test, so the address checks start no browser. The desktop test calls DesktopUrlOpener directly,
 * with PATH pointing at a script that records its arguments.
 */
#include "engine/core/application.h"
#include "engine/core/url_opener.h"

#include "support/engine_fixture.h"
#include "support/recording_url_opener.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

using namespace Engine;

namespace {

using RecordingOpener = TestSupport::RecordingUrlOpener;

class UrlOpenerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Application::SetUrlOpener(recorder_); }
    void TearDown() override { Application::SetUrlOpener(nullptr); }

    std::shared_ptr<RecordingOpener> recorder_ = std::make_shared<RecordingOpener>();
};

TEST_F(UrlOpenerTest, OnlyWebAddressesReachTheOpener)
{
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.org/file",
        "https://example.org/\nrm -rf ~",
        "https://example.org/a b",
        "https://example.org/\t",
        "",
        "http://",
        "https:///path",
        "mailto:someone@example.org",
        "-https://example.org",
        " https://example.org",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        // Emptied per address, so the error found below belongs to this address and not to an
        // earlier one.
        log_.Clear();
        EXPECT_FALSE(Application::OpenURL(url));
        EXPECT_TRUE(log_.Contains(LogType::Error, "Application.OpenURL: refused"));
    }
    EXPECT_THAT(recorder_->opened, ::testing::IsEmpty());

    log_.Clear();
    // Shell characters are allowed in an address and must arrive unchanged; an upper-case scheme
    // is accepted too.
    for (const char* url : {"https://example.org/x?a=1", "HTTP://example.org", "https://example.org/$(id);`id`|x"})
        EXPECT_TRUE(Application::OpenURL(url)) << url;
    EXPECT_THAT(recorder_->opened, ::testing::ElementsAre("https://example.org/x?a=1", "HTTP://example.org",
                                                          "https://example.org/$(id);`id`|x"));
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(UrlOpenerTest, ARefusedAddressCannotForgeLogLines)
{
    // The line break must come out as the text \x0a, which keeps the address on one log line.
    Application::OpenURL("file:///x\nError: forged");
    ASSERT_EQ(log_.Messages().size(), 1u);
    const std::string line = log_.Messages()[0].message;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_THAT(line, ::testing::HasSubstr("\"file:///x\\x0aError: forged\""));
}

// The desktop opener against a stand-in "xdg-open" on PATH that writes down its arguments:
// the address arrives as one argument, untouched by any shell.
TEST_F(UrlOpenerTest, TheDesktopOpenerPassesTheAddressAsOneArgumentWithoutAShell)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("mewsly-url-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path record = dir / "arguments";
    {
        // The inner block closes the stream, so the script is complete and no longer open for
        // writing when it is run.
        std::ofstream script(dir / "xdg-open");
        // The arguments go to a .part file that is then renamed, so the record exists only once it
        // is complete. PATH holds just this directory by then, hence the full path to mv.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string() << ".part'\n"
               << "/bin/mv '" << record.string() << ".part' '" << record.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied, since setenv may invalidate the pointer from getenv.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", dir.c_str(), 1);

    const std::string url = "https://example.org/x?a=1&b=$(id);`id`|cat>x";
    {
        DesktopUrlOpener opener;
        EXPECT_TRUE(opener.Open(url));
        ::setenv("PATH", savedPath.c_str(), 1);
        // The script may still be running when Open returns, so the wait lasts up to 500 x 10 ms =
        // 5 s.
        for (int i = 0; i < 500 && !fs::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::stringstream written;
    written << in.rdbuf();
    // The script prints a line per argument, so a split address would give more than one line.
    EXPECT_EQ(written.str(), url + "\n");
    fs::remove_all(dir);
}

TEST_F(UrlOpenerTest, RunInBackgroundIsAStoredFlag)
{
    EXPECT_FALSE(Application::runInBackground());
    Application::SetRunInBackground(true);
    EXPECT_TRUE(Application::runInBackground());
    Application::SetRunInBackground(false);
}

} // namespace
