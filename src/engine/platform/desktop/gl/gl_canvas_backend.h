#pragma once

#include "engine/rendering/canvas_draw_list.h"

namespace Engine::Desktop {

class GlFrameRenderer;

// The canvas backend of the desktop: each frame's UI draw list goes to the GL renderer,
// which draws the frame with it.
class GlCanvasBackend : public CanvasDrawBackend {
public:
    explicit GlCanvasBackend(GlFrameRenderer& renderer) : renderer_(renderer) {}
    void DrawCanvases(const CanvasDrawList& list) override;

private:
    GlFrameRenderer& renderer_;
};

} // namespace Engine::Desktop
