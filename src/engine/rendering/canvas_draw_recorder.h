#pragma once

#include "engine/rendering/canvas_draw_list.h"

#include <deque>

namespace Engine {

// The headless canvas backend: keeps the draw lists of the latest frames, so a long
// headless run does not pile them up.
class CanvasDrawRecorder : public CanvasDrawBackend {
public:
    static constexpr int keptFrames = 8;

    void DrawCanvases(const CanvasDrawList& list) override;

    // The latest list, or an empty one before any frame drew.
    const CanvasDrawList& latest() const;
    // The list of the frame; null for a frame no longer kept.
    const CanvasDrawList* InFrame(int frame) const;
    void Clear() { lists_.clear(); }

private:
    std::deque<CanvasDrawList> lists_;
};

} // namespace Engine
