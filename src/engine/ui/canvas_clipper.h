#pragma once

namespace Engine {

// What a component that clips the graphics below it (a rect mask) implements, to be run by
// the CanvasUpdateRegistry each render phase between the layout and the graphic pass, so
// that clipping follows the layout of the same frame.
class CanvasClipper {
public:
    virtual ~CanvasClipper() = default;
    virtual void PerformClipping() = 0;
};

} // namespace Engine
