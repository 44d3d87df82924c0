#pragma once

#include "engine/platform/desktop/gl/gl_canvas_text.h"
#include "engine/platform/desktop/gl/gl_drawer.h"
#include "engine/rendering/canvas_draw_list.h"

namespace Engine::Desktop {

// The frame's UI draw list (canvases and widget panels alike) over what the cameras drew, in
// the list's order: blended, without depth. An overlay canvas draws in screen pixels over
// the whole screen, a camera canvas through its camera's view and viewport. A draw with a
// clip rectangle (its rect masks) is cut to it by the scissor. Text draws its glyphs from
// the glyph atlas.
class GlCanvasPass {
public:
    explicit GlCanvasPass(GlDrawer& drawer) : drawer_(drawer) {}

    void Render(const CanvasDrawList& list, int screenWidth, int screenHeight);
    void Prune() { text_.Prune(); }

private:
    GlDrawer& drawer_;
    GlCanvasText text_;
};

} // namespace Engine::Desktop
