#pragma once

#include "engine/platform/desktop/gl/gl_drawer.h"
#include "engine/rendering/canvas_draw_list.h"

namespace Engine::Desktop {

// The frame's UI draw list (canvases and widget panels alike) over what the cameras drew, in
// the list's order: blended, without depth. An overlay canvas draws in screen pixels over
// the whole screen, a camera canvas through its camera's view and viewport. A draw with a
// clip rectangle (its rect masks) is cut to it by the scissor.
class GlCanvasPass {
public:
    explicit GlCanvasPass(GlDrawer& drawer) : drawer_(drawer) {}

    void Render(const CanvasDrawList& list, int screenWidth, int screenHeight);

private:
    GlDrawer& drawer_;
};

} // namespace Engine::Desktop
