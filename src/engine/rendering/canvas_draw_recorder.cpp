/*
 * Holds whole draw lists in a queue with the newest at the back; each arriving list first pushes
 * the expired ones out at the front.
 */
#include "engine/rendering/canvas_draw_recorder.h"

namespace Engine {

void CanvasDrawRecorder::DrawCanvases(const CanvasDrawList& list)
{
    // A list of frame 20 drops those of frame 12 and before, so at most frames 13 to 20 stay.
    while (!lists_.empty() && lists_.front().frame <= list.frame - keptFrames)
        lists_.pop_front();
    lists_.push_back(list);
}

const CanvasDrawList& CanvasDrawRecorder::latest() const
{
    static const CanvasDrawList none;
    return lists_.empty() ? none : lists_.back();
}

const CanvasDrawList* CanvasDrawRecorder::InFrame(int frame) const
{
    for (const CanvasDrawList& list : lists_)
        if (list.frame == frame)
            return &list;
    return nullptr;
}

} // namespace Engine
