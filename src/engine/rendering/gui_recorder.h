#pragma once

#include "engine/core/object.h"
#include "engine/rendering/gui_backend.h"
#include "engine/rendering/texture.h"

#include <deque>
#include <vector>

namespace Engine {

// One textured draw of the GUI, as the recorder keeps it.
struct GuiTextureDraw {
    int frame = 0; // the frame count when it was drawn
    Rect position;
    Handle<Texture> texture;
    Color tint;
};

// The headless GUI backend: keeps what was drawn, in order, with the frame it was drawn
// in. Only the latest frames are kept, so a long headless run does not pile draws up.
class GuiRecorder : public GuiBackend {
public:
    static constexpr int keptFrames = 8;

    void DrawTexture(const Rect& position, const Texture& texture, const Color& tint) override;

    // Everything kept, oldest first.
    const std::deque<GuiTextureDraw>& draws() const { return draws_; }
    // What was drawn in the frame, in order; empty for a frame no longer kept.
    std::vector<GuiTextureDraw> DrawsInFrame(int frame) const;
    void Clear() { draws_.clear(); }

private:
    std::deque<GuiTextureDraw> draws_;
};

} // namespace Engine
