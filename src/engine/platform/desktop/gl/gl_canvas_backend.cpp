/*
 * Passes each canvas draw list on to renderer_ as it arrives.
 */
#include "engine/platform/desktop/gl/gl_canvas_backend.h"

#include "engine/platform/desktop/gl/gl_frame_renderer.h"

namespace Engine::Desktop {

void GlCanvasBackend::DrawCanvases(const CanvasDrawList& list) { renderer_.Render(list); }

} // namespace Engine::Desktop
