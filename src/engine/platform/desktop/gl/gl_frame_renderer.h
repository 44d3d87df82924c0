#pragma once

#include "engine/platform/desktop/frame_renderer.h"
#include "engine/platform/desktop/gl/gl_blitter.h"
#include "engine/platform/desktop/gl/gl_canvas_pass.h"
#include "engine/platform/desktop/gl/gl_drawer.h"
#include "engine/platform/desktop/gl/gl_mesh_cache.h"
#include "engine/platform/desktop/gl/gl_pass_library.h"
#include "engine/platform/desktop/gl/gl_pass_replay.h"
#include "engine/platform/desktop/gl/gl_scene_pass.h"
#include "engine/platform/desktop/gl/gl_shader_library.h"
#include "engine/platform/desktop/gl/gl_texture_cache.h"
#include "engine/rendering/canvas_draw_list.h"

#include <memory>

namespace Engine::Desktop {

// Turns a frame's rendering model into GL draws on the current context's framebuffer: every
// enabled camera in drawing order, the passes Graphics recorded since the last frame (taken
// from the record, which it then clears), then the frame's UI draw list on top. Made and destroyed
// with its GL context current, inside a runtime; the GL resources of engine objects are kept
// between frames and freed once their object has died.
//
// Made, it becomes the runtime's canvas backend (and gives the recorder back when it goes),
// so that the canvases hand it the frame's UI draw list earlier in the render phase. It is
// the renderer the desktop window makes (through the frame renderer factory).
class GlFrameRenderer : public FrameRenderer {
public:
    GlFrameRenderer();
    ~GlFrameRenderer() override;
    GlFrameRenderer(const GlFrameRenderer&) = delete;
    GlFrameRenderer& operator=(const GlFrameRenderer&) = delete;

    // Draws the frame at the drawable's size (the engine's Screen, which the window keeps).
    void Render(Runtime& runtime, int widthPx, int heightPx) override;

    // The draw calls of the latest frame.
    int drawCalls() const { return drawer_.drawCalls(); }
    GlShaderLibrary& shaders() { return shaders_; }
    std::size_t cachedTextures() const { return textures_.size(); }
    std::size_t cachedMeshes() const { return meshes_.size(); }
    GlBlitter& blitter() { return blitter_; }
    // The recorded passes the latest frame ran on the GPU.
    int passesRun() const { return passesRun_; }

private:
    GlShaderLibrary shaders_;
    GlTextureCache textures_;
    GlMeshCache meshes_;
    GlDrawer drawer_{shaders_, textures_, meshes_};
    GlScenePass scene_{drawer_};
    GlCanvasPass canvas_{drawer_};
    GlPassLibrary passes_;
    GlBlitter blitter_{passes_, textures_};
    GlPassReplay replay_{blitter_};
    int passesRun_ = 0;
    std::shared_ptr<CanvasDrawList> ui_ = std::make_shared<CanvasDrawList>();
};

} // namespace Engine::Desktop
