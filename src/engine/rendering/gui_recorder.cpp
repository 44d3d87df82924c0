/*
 * Stamps each GUI draw with the frame count and keeps all draws in one queue. Old draws are
 * dropped only when a new one arrives.
 */
#include "engine/rendering/gui_recorder.h"

#include "engine/core/time.h"

namespace Engine {

void GuiRecorder::DrawTexture(const Rect& position, const Texture& texture, const Color& tint)
{
    const int frame = Time::frameCount();
    // Checking only the front is enough while frame counts do not go back, as the oldest draws
    // then stand first.
    while (!draws_.empty() && draws_.front().frame <= frame - keptFrames)
        draws_.pop_front();
    draws_.push_back({frame, position, Handle<Texture>(&texture), tint});
}

std::vector<GuiTextureDraw> GuiRecorder::DrawsInFrame(int frame) const
{
    std::vector<GuiTextureDraw> found;
    for (const GuiTextureDraw& draw : draws_)
        if (draw.frame == frame)
            found.push_back(draw);
    return found;
}

} // namespace Engine
