#pragma once

#include <functional>
#include <memory>

namespace Engine {
class Runtime;
}

namespace Engine::Desktop {

// Draws one frame of the runtime's rendering model into the window's current GL context.
// The window calls it in the render phase, after the canvases have handed over their draw
// list, with the drawable's size in pixels; the window swaps afterwards.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void Render(Engine::Runtime& runtime, int widthPx, int heightPx) = 0;
};

// Makes the renderer once the window's GL context exists and is current.
using FrameRendererFactory = std::function<std::unique_ptr<FrameRenderer>()>;

// The factory the window uses. Unset, the window only clears to black each frame.
void SetFrameRendererFactory(FrameRendererFactory factory);
const FrameRendererFactory& GetFrameRendererFactory();

} // namespace Engine::Desktop
