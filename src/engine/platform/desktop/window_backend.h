#pragma once

#include "engine/platform/desktop/frame_pacer.h"
#include "engine/platform/desktop/frame_renderer.h"
#include "engine/platform/desktop/gl_window.h"
#include "engine/platform/desktop/sdl_event_pump.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {
class Runtime;
}

namespace Engine::Desktop {

struct WindowRunOptions {
    WindowOptions window;
    float targetFrameSeconds = 1.0f / 60.0f; // the pace when the display offers no vsync
    // When set, the frame numbered screenshotFrame is written there as a PNG, as shown.
    std::filesystem::path screenshotPath;
    int screenshotFrame = 0;
    // Sound through the default audio device (the game asks for it; tests and benchmarks
    // stay silent); without a device the silent output stays.
    bool sound = false;
};

// The runtime's frames in a window: before each frame the SDL events (input, size, focus,
// close), then the frame, whose render phase has the frame renderer draw after the
// canvases, then the swap and the pacing. The frame loop's clocks are the runtime's own.
class WindowBackend {
public:
    WindowBackend(Runtime& runtime, WindowRunOptions options);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    bool ok() const { return window_.ok(); }
    const std::string& error() const { return window_.error(); }

    // Runs frames until the runtime has quit; 1 when a screenshot was asked for and not
    // written, else 0.
    int Run();
    // One frame: events, the frame itself, the screenshot when due, the swap.
    void Frame();

    GlWindow& window() { return window_; }
    SdlEventPump& events() { return events_; }
    bool screenshotWritten() const { return screenshotWritten_; }

private:
    void Draw();
    void CaptureIfDue();

    Runtime& runtime_;
    WindowRunOptions options_;
    GlWindow window_;
    SdlEventPump events_;
    FramePacer pacer_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::uint64_t renderHook_ = 0;
    bool screenshotTaken_ = false;
    bool screenshotWritten_ = false;
};

} // namespace Engine::Desktop
