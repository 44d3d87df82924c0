#pragma once

namespace Engine {

// The stages of a canvas rebuild in the render phase: the layout's three, then the
// graphics' two.
enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

// What a component that the canvases rebuild (a layout, a graphic) implements, to be queued
// with the CanvasUpdateRegistry.
class CanvasElement {
public:
    virtual ~CanvasElement() = default;
    // Once per stage of its pass: the layout stages for a layout rebuild, the graphic stages
    // for a graphic rebuild.
    virtual void Rebuild(CanvasUpdate stage) = 0;
    // After every element of the pass went through all its stages.
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

} // namespace Engine
