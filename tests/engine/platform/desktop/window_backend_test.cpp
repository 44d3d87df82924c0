/*
 * Drives a hidden SDL window with synthetic events and checks what the engine makes of them:
 * touches, keys, screen size, focus, quitting and screenshots. SetUp() builds the backend on the
 * fixture's runtime and hooks the Update phase, so a Frame() that reaches its update appends one
 * Seen record for the test to compare. Events wait in SDL's queue, so a test pushes first and
 * calls Frame() afterwards. The screenshot fixtures choose their path and frame in their
 * constructors, because SetUp() copies both into the options before the backend exists.
 */
#include "engine/platform/desktop/window_backend.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/rendering/screen.h"
#include "support/engine_fixture.h"
#include "support/gl_display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Engine::TouchPhase;
using Engine::Desktop::WindowBackend;
using Engine::Desktop::WindowRunOptions;

// What the engine's input read in one frame's update.
struct Seen {
    std::vector<std::pair<int, TouchPhase>> touches;
    // Position of the first touch only; both stay 0 in a frame without touches, so check the list
    // before trusting them.
    float x = 0.0f;
    float y = 0.0f;
    bool escapeDown = false;
    bool cancelDown = false;
    bool cancelHeld = false;
};

class WindowBackendTest : public TestSupport::EngineTest {
protected:
    WindowBackendTest() : EngineTest(Engine::RuntimeOptions{false, false}) {}

    // A skip here also skips the test body, but TearDown() still runs and then resets an empty
    // optional, which does nothing.
    void SetUp() override
    {
        if (const std::string problem = TestSupport::GlDisplay::Ensure(); !problem.empty())
            GTEST_SKIP() << "no display for a GL window: " << problem;
        WindowRunOptions options;
        options.window.width = 160;
        options.window.height = 120;
        options.window.hidden = true;
        // Without vsync a Frame() does not wait for the display's refresh.
        options.window.vsync = false;
        options.screenshotPath = screenshotPath;
        options.screenshotFrame = screenshotFrame;
        backend.emplace(runtime(), options);
        MEWSLY_SKIP_WITHOUT_GL_WINDOW(*backend);
        // Input is sampled inside the update, where game code would read it, because the "down"
        // states belong to a single frame.
        runtime().AddPhaseHook(Engine::FramePhase::Update, [this] {
            Seen now;
            for (const Engine::Touch& touch : Engine::Input::touches())
                now.touches.emplace_back(touch.fingerId, touch.phase);
            if (!now.touches.empty()) {
                now.x = Engine::Input::touches()[0].position.x;
                now.y = Engine::Input::touches()[0].position.y;
            }
            now.escapeDown = Engine::Input::GetKeyDown(Engine::KeyCode::Escape);
            now.cancelDown = Engine::Input::GetButtonDown("Cancel");
            now.cancelHeld = Engine::Input::GetButton("Cancel");
            seen.push_back(now);
        });
    }
    // Ends the backend while the runtime it was built on still exists.
    void TearDown() override { backend.reset(); }

    // SDL returns 1 for a queued event, 0 for a filtered one and a negative number on error. The
    // assertion leaves only this helper, so the test body carries on after a failure.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // SDL_Event is a union, so the type decides whether the motion or the button member is filled.
    // Coordinates are in window points, counted from the top left.
    void PushMouse(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = backend->window().windowId();
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = backend->window().windowId();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        Push(event);
    }
    void PushKey(Uint32 type, SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = backend->window().windowId();
        // Only the keycode is filled in; the scancode stays zero.
        event.key.keysym.sym = key;
        Push(event);
    }
    void PushClose()
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = backend->window().windowId();
        event.window.event = SDL_WINDOWEVENT_CLOSE;
        Push(event);
    }
    // The pixel size the window got, as SDL maps its points to pixels.
    float PixelsPerPoint()
    {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(backend->window().sdlWindow(), &w, &h);
        // A window 160 points wide that is drawn with 320 pixels gives 2.
        return static_cast<float>(backend->window().widthPx()) / static_cast<float>(w);
    }

    std::filesystem::path screenshotPath;
    int screenshotFrame = 0;
    // Optional because it can be built only in SetUp(), once a display is known to exist and
    // derived constructors have set the screenshot members.
    std::optional<WindowBackend> backend;
    std::vector<Seen> seen;
};

TEST_F(WindowBackendTest, TheWindowsSizeIsTheScreens)
{
    EXPECT_EQ(Engine::Screen::width(), backend->window().widthPx());
    EXPECT_EQ(Engine::Screen::height(), backend->window().heightPx());
    EXPECT_GT(Engine::Screen::dpi(), 0.0f);
}

TEST_F(WindowBackendTest, ScriptedEventsReachTheInputAsTouchesAndKeys)
{
    backend->Frame(); // whatever the window system sends at first
    // Drops the records of the first frame, so that seen[0] belongs to the button press. From here
    // each push gets a frame of its own, which ties the indices to the events.
    seen.clear();

    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    backend->Frame();
    PushMouse(SDL_MOUSEMOTION, 30, 40);
    backend->Frame();
    PushMouse(SDL_MOUSEBUTTONUP, 30, 40);
    backend->Frame();
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    backend->Frame();
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    backend->Frame();

    ASSERT_EQ(seen.size(), 5u);
    using Touches = std::vector<std::pair<int, TouchPhase>>;
    EXPECT_EQ(seen[0].touches, (Touches{{0, TouchPhase::Began}}));
    EXPECT_EQ(seen[1].touches, (Touches{{0, TouchPhase::Moved}}));
    EXPECT_EQ(seen[2].touches, (Touches{{0, TouchPhase::Ended}}));
    EXPECT_TRUE(seen[3].touches.empty());
    const float scale = PixelsPerPoint();
    EXPECT_FLOAT_EQ(seen[0].x, 10.0f * scale);
    // SDL counts y down from the top and the engine counts it up from the bottom: at one pixel per
    // point and a height of 120, a click at 20 reads as 100.
    EXPECT_FLOAT_EQ(seen[0].y, static_cast<float>(backend->window().heightPx()) - 20.0f * scale);
    EXPECT_FLOAT_EQ(seen[2].x, 30.0f * scale);

    EXPECT_FALSE(seen[2].escapeDown);
    EXPECT_TRUE(seen[3].escapeDown);
    EXPECT_TRUE(seen[3].cancelDown) << "Escape is the Cancel button";
    EXPECT_FALSE(seen[4].cancelHeld);
}

TEST_F(WindowBackendTest, ClosingTheWindowRunsTheQuitSequenceWithItsPreferenceFlush)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("mewsly-window-close-" + std::to_string(std::random_device{}()));
    const auto file = folder / "prefs.sqlite";
    Engine::PlayerPrefs::SetStorePath(file);
    Engine::PlayerPrefs::SetInt("closed", 7);
    // Switching back to memory does not write the pending value, so a 7 found in the file later
    // must come from the flush at quit.
    Engine::PlayerPrefs::SetStorePath(Engine::PreferenceStore::InMemory);
    bool quitHook = false;
    runtime().AddQuitHook([&] { quitHook = true; });

    backend->Frame();
    ASSERT_FALSE(runtime().hasQuit());
    PushClose();
    backend->Frame();

    EXPECT_TRUE(runtime().hasQuit());
    EXPECT_TRUE(quitHook);
    EXPECT_EQ(Engine::PreferenceStore(file).GetInt("closed"), 7);
    EXPECT_EQ(backend->Run(), 0) << "nothing more runs after the quit";
    std::filesystem::remove_all(folder);
}

TEST_F(WindowBackendTest, WindowEventsBecomeScreenSizeFocusAndPause)
{
    // The size is asked for in points and expected in pixels: at two pixels per point, 100 by 80
    // becomes 200 by 160. The size event pushed below has zero in data1 and data2, so it carries
    // no size itself.
    SDL_SetWindowSize(backend->window().sdlWindow(), 100, 80);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = backend->window().windowId();
    for (const Uint8 change : {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_FOCUS_LOST}) {
        event.window.event = change;
        Push(event);
    }
    backend->Frame();
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Screen::width()), 100.0f * PixelsPerPoint());
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Screen::height()), 80.0f * PixelsPerPoint());
    EXPECT_FALSE(Engine::Application::isFocused());

    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(event);
    backend->Frame();
    EXPECT_TRUE(Engine::Application::isFocused());
}

TEST_F(WindowBackendTest, AnotherWindowsCloseIsNotOurs)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // Any id but the window's own will do; the close must then be ignored.
    event.window.windowID = backend->window().windowId() + 1;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(event);
    backend->Frame();
    EXPECT_FALSE(runtime().hasQuit());
}

class WindowScreenshotTest : public WindowBackendTest {
protected:
    WindowScreenshotTest()
    {
        screenshotPath = std::filesystem::temp_directory_path() /
                         ("mewsly-screenshot-" + std::to_string(std::random_device{}()) + ".png");
        // Frames count from 1, so the third Frame() writes the picture and the first two leave no
        // file.
        screenshotFrame = 3;
    }
    ~WindowScreenshotTest() override
    {
        // The error code overload does not throw, and a file that was never written is no failure.
        std::error_code ignored;
        std::filesystem::remove(screenshotPath, ignored);
    }

    // The width and height from the PNG's header.
    static std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        auto word = [&](int at) {
            return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
                   (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
        };
        // A PNG begins with an 8-byte signature, then the IHDR chunk's length and type in 4 bytes
        // each, so the width starts at byte 16 and the height at 20, both big-endian: 00 00 00 A0
        // is 160. A missing file leaves the header zero and yields 0 by 0.
        return {word(16), word(20)};
    }
};

TEST_F(WindowScreenshotTest, TheNamedFrameIsWrittenAtTheWindowsPixelSize)
{
    backend->Frame();
    backend->Frame();
    EXPECT_FALSE(backend->screenshotWritten());
    EXPECT_FALSE(std::filesystem::exists(screenshotPath));
    backend->Frame();
    ASSERT_TRUE(backend->screenshotWritten());
    const auto [width, height] = PngSize(screenshotPath);
    EXPECT_EQ(width, static_cast<std::uint32_t>(backend->window().widthPx()));
    EXPECT_EQ(height, static_cast<std::uint32_t>(backend->window().heightPx()));
}

TEST_F(WindowScreenshotTest, ARunThatEndsBeforeTheFrameFails)
{
    backend->Frame();
    Engine::Application::Quit();
    backend->Frame();
    // Frame 3 was never reached, so the run reports failure through its exit code, unlike the
    // plain close, which gives 0.
    EXPECT_EQ(backend->Run(), 1);
    EXPECT_FALSE(std::filesystem::exists(screenshotPath));
}

class WindowScreenshotToNowhereTest : public WindowScreenshotTest {
protected:
    // Below a plain file, where no folder can be.
    WindowScreenshotToNowhereTest()
        : blocker(std::filesystem::temp_directory_path() / ("mewsly-not-a-folder-" + std::to_string(std::random_device{}())))
    {
        std::ofstream(blocker) << "x";
        screenshotPath = blocker / "shot.png";
        screenshotFrame = 1;
    }
    ~WindowScreenshotToNowhereTest() override
    {
        std::error_code ignored;
        std::filesystem::remove(blocker, ignored);
    }

    std::filesystem::path blocker;
};

TEST_F(WindowScreenshotToNowhereTest, AFileThatCannotBeWrittenFailsTheRunWithOneReason)
{
    backend->Frame();
    EXPECT_FALSE(backend->screenshotWritten());
    Engine::Application::Quit();
    EXPECT_EQ(backend->Run(), 1);
    // The frame was reached and its write failed, so the message for a frame never reached must
    // not be added.
    EXPECT_FALSE(log_.Contains("the run ended before frame"));
}

} // namespace
