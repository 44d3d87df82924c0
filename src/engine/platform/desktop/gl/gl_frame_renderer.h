#pragma once

#include "engine/platform/desktop/gl/gl_canvas_pass.h"
#include "engine/platform/desktop/gl/gl_drawer.h"
#include "engine/platform/desktop/gl/gl_mesh_cache.h"
#include "engine/platform/desktop/gl/gl_scene_pass.h"
#include "engine/platform/desktop/gl/gl_shader_library.h"
#include "engine/platform/desktop/gl/gl_texture_cache.h"
#include "engine/rendering/canvas_draw_list.h"

namespace Engine::Desktop {

// Turns a frame's rendering model into GL draws on the current context's framebuffer, the
// size of the engine's Screen: every enabled camera in drawing order, then the frame's UI
// draw list on top. Made and destroyed with its GL context current; the GL resources of
// engine objects are kept between frames and freed once their object has died.
//
// Installed, it is the canvas backend: the runtime's render phase then hands it each frame's
// UI draw list and the whole frame is drawn there, ready for the window to show.
class GlFrameRenderer {
public:
    GlFrameRenderer();
    ~GlFrameRenderer();
    GlFrameRenderer(const GlFrameRenderer&) = delete;
    GlFrameRenderer& operator=(const GlFrameRenderer&) = delete;

    // Draws the frame with the given UI list.
    void Render(const CanvasDrawList& ui);

    // Makes this the current runtime's canvas backend; the destructor gives it back.
    void Install();

    // The draw calls of the latest frame.
    int drawCalls() const { return drawer_.drawCalls(); }
    GlShaderLibrary& shaders() { return shaders_; }
    std::size_t cachedTextures() const { return textures_.size(); }
    std::size_t cachedMeshes() const { return meshes_.size(); }

private:
    GlShaderLibrary shaders_;
    GlTextureCache textures_;
    GlMeshCache meshes_;
    GlDrawer drawer_{shaders_, textures_, meshes_};
    GlScenePass scene_{drawer_};
    GlCanvasPass canvas_{drawer_};
    unsigned int vertexArray_ = 0; // bound while nothing else is, as a core profile wants one
    bool installed_ = false;
};

} // namespace Engine::Desktop
