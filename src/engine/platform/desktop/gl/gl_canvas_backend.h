#pragma once

#include "engine/rendering/canvas_draw_list.h"

#include <memory>

namespace Engine::Desktop {

// The canvas backend of the desktop: it keeps each frame's UI draw list for the GL renderer,
// which draws it over the cameras later in the same render phase.
class GlCanvasBackend : public CanvasDrawBackend {
public:
    explicit GlCanvasBackend(std::shared_ptr<CanvasDrawList> latest) : latest_(std::move(latest)) {}
    void DrawCanvases(const CanvasDrawList& list) override { *latest_ = list; }
    bool Feeds(const CanvasDrawList* list) const { return latest_.get() == list; }

private:
    std::shared_ptr<CanvasDrawList> latest_;
};

} // namespace Engine::Desktop
