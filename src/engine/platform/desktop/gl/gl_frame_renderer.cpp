#include "engine/platform/desktop/gl/gl_frame_renderer.h"

#include <epoxy/gl.h>

#include "engine/core/runtime.h"
#include "engine/platform/desktop/gl/gl_canvas_backend.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas_render_phase.h"

#include <memory>

namespace Engine::Desktop {

GlFrameRenderer::GlFrameRenderer() { glGenVertexArrays(1, &vertexArray_); }

GlFrameRenderer::~GlFrameRenderer()
{
    if (installed_ && Runtime::TryCurrent())
        CanvasRenderPhase::SetBackend(nullptr);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlFrameRenderer::Install()
{
    CanvasRenderPhase::SetBackend(std::make_unique<GlCanvasBackend>(*this));
    installed_ = true;
}

void GlFrameRenderer::Render(const CanvasDrawList& ui)
{
    textures_.Prune();
    meshes_.Prune();
    scene_.Prune();
    drawer_.ResetCount();

    const int width = Screen::width();
    const int height = Screen::height();
    // What no camera covers shows black, as on a device.
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Camera* camera : Camera::allCameras())
        scene_.Render(*camera, width, height);
    canvas_.Render(ui, width, height);
    glBindVertexArray(vertexArray_);
}

} // namespace Engine::Desktop
