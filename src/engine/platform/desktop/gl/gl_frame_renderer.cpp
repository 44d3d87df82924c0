#include "engine/platform/desktop/gl/gl_frame_renderer.h"

#include <epoxy/gl.h>

#include "engine/core/runtime.h"
#include "engine/platform/desktop/gl/gl_canvas_backend.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/graphics.h"
#include "engine/ui/canvas_render_phase.h"

namespace Engine::Desktop {

GlFrameRenderer::GlFrameRenderer() { CanvasRenderPhase::SetBackend(std::make_unique<GlCanvasBackend>(ui_)); }

GlFrameRenderer::~GlFrameRenderer()
{
    if (!Runtime::TryCurrent())
        return;
    if (const auto* backend = dynamic_cast<const GlCanvasBackend*>(&CanvasRenderPhase::backend());
        backend && backend->Feeds(ui_.get()))
        CanvasRenderPhase::SetBackend(nullptr);
}

namespace {

// The window draws with this renderer from the start, without the layers above knowing of GL.
[[maybe_unused]] const bool registered = [] {
    SetFrameRendererFactory([] { return std::make_unique<GlFrameRenderer>(); });
    return true;
}();

} // namespace

void GlFrameRenderer::Render(Runtime&, int widthPx, int heightPx)
{
    textures_.Prune();
    meshes_.Prune();
    scene_.Prune();
    canvas_.Prune();
    blitter_.Prune();
    blitter_.SetScreenSize(widthPx, heightPx);
    drawer_.ResetCount();
    drawer_.GatherLights();

    // What no camera covers shows black, as on a device.
    glViewport(0, 0, widthPx, heightPx);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const Camera* camera : Camera::allCameras())
        scene_.Render(*camera, widthPx, heightPx);
    // Each recorded pass runs once: the record is the frame's queue of passes for the GPU.
    passesRun_ = replay_.Run(Graphics::calls());
    Graphics::ClearCalls();
    glViewport(0, 0, widthPx, heightPx);
    canvas_.Render(*ui_, widthPx, heightPx);
    ui_->draws.clear(); // a list is drawn in its own frame only
}

} // namespace Engine::Desktop
