#pragma once

#include "engine/ui/canvas_element.h"

namespace Engine {

class Component;

// The queues of the canvas elements to rebuild before the canvases draw, run in the render
// phase after the will-render notice: first the layout pass (shallower elements first, each
// through the three layout stages), then the graphic pass (each through the two graphic
// stages). An element is queued once however often it asks; a destroyed one is skipped. An
// element queued during a pass of its kind waits for the next frame's pass; one queued for
// its graphic during the layout pass is rebuilt in the same frame. Between the two passes
// the registered clippers clip, in the order they registered.
class CanvasUpdateRegistry {
public:
    // The element is a component that implements CanvasElement; any other is refused with an
    // error. True when queued (or queued already).
    static bool RegisterForLayoutRebuild(Component* element);
    static bool RegisterForGraphicRebuild(Component* element);
    // Takes the element out of both queues.
    static void Unregister(Component* element);

    // A component that implements CanvasClipper, run every render phase until unregistered
    // (any other is refused with an error). True when listed (or listed already).
    static bool RegisterClipper(Component* clipper);
    static void UnregisterClipper(Component* clipper);

    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    // Runs both passes; the render phase calls it.
    static void PerformUpdate();
};

} // namespace Engine
