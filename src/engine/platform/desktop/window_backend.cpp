/*
 * Ties the window, its events, the pacing and the runtime into one loop. Frame pumps events, steps
 * the runtime, which calls Draw through the render hook, then captures and swaps. Run repeats this
 * until the runtime quits and turns a missing screenshot into its exit code.
 */
#include "engine/platform/desktop/window_backend.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/rendering/png.h"
#include "engine/ui/canvas_render_phase.h"

#include <epoxy/gl.h>

#include <utility>

namespace Engine::Desktop {

// Members are built in declared order: window_ reads the stored options_, and events_ and pacer_
// need the finished window.
WindowBackend::WindowBackend(Runtime& runtime, WindowRunOptions options)
    : runtime_(runtime),
      options_(std::move(options)),
      window_(options_.window),
      events_(window_),
      pacer_(options_.targetFrameSeconds, window_.vsync())
{
    if (!window_.ok())
        return;
    if (const auto& factory = GetFrameRendererFactory())
        renderer_ = factory();
    // The canvases join the render phase first, so the frame's draw list is complete when
    // the renderer draws.
    CanvasRenderPhase::Ensure();
    renderHook_ = runtime_.AddPhaseHook(FramePhase::Render, [this] { Draw(); });
}

WindowBackend::~WindowBackend()
{
    // The hook calls into this object. An id of 0 is what remains when the window failed and no
    // hook was added.
    if (renderHook_ != 0 && !runtime_.hasQuit())
        runtime_.RemovePhaseHook(renderHook_);
    renderer_.reset(); // its GL objects go while the context still exists
}

void WindowBackend::Draw()
{
    const int width = window_.widthPx();
    const int height = window_.heightPx();
    // Framebuffer 0 is the window's own, whatever was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (renderer_) {
        renderer_->Render(runtime_, width, height);
        return;
    }
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void WindowBackend::CaptureIfDue()
{
    // The frame number must match exactly, so a failed write is not tried again on later frames.
    if (options_.screenshotPath.empty() || screenshotWritten_ || runtime_.time().frameCount != options_.screenshotFrame)
        return;
    screenshotWritten_ = Png::Write(options_.screenshotPath, window_.widthPx(), window_.heightPx(), window_.ReadPixels());
    if (screenshotWritten_)
        Log::Info("screenshot of frame " + std::to_string(options_.screenshotFrame) + " written to " +
                  options_.screenshotPath.string());
}

void WindowBackend::Frame()
{
    if (!window_.ok() || runtime_.hasQuit())
        return;
    pacer_.BeginFrame();
    events_.Pump();
    runtime_.Step(options_.targetFrameSeconds);
    // Before the swap, because ReadPixels reads the back buffer, whose contents are undefined
    // afterwards.
    CaptureIfDue();
    window_.Swap();
    pacer_.EndFrame();
}

int WindowBackend::Run()
{
    while (window_.ok() && !runtime_.hasQuit())
        Frame();
    if (!options_.screenshotPath.empty() && !screenshotWritten_) {
        Log::Error("no screenshot written: the run ended before frame " + std::to_string(options_.screenshotFrame));
        return 1;
    }
    return 0;
}

} // namespace Engine::Desktop
