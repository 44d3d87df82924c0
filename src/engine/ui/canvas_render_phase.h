#pragma once

#include "engine/core/callback.h"
#include "engine/rendering/canvas_draw_list.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class CanvasDrawRecorder;

// Draws of another retained UI (the widget toolkit's panels) for the frame's list. A group
// sorts with the canvases by its camera (none: an overlay), sorting layer value and order;
// after the canvases that sort alike.
struct CanvasDrawGroup {
    Camera* camera = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::vector<CanvasDraw> draws;
};

// The canvases' part of the render phase, in this order: every root canvas lays itself out
// for the screen and its camera; the will-render-canvases notice; the layout and graphic
// rebuilds of the CanvasUpdateRegistry; then the frame's draw list goes to the backend (the
// recorder unless another one is set).
//
// Drawing order: canvases drawn with a camera come first, by the camera's drawing order
// (depth, then enabling order), then by sorting layer and order; the overlay canvases come
// last, by sorting layer and order. A nested canvas that overrides the sorting is sorted as a
// canvas of its own; any other draws in its parent's place. Canvases that sort alike keep
// their hierarchy order, and within a canvas the renderers draw in hierarchy order. Inactive
// objects and disabled canvases draw nothing below them, and a camera canvas whose camera
// does not render this frame draws nothing.
class CanvasRenderPhase {
public:
    // Joins the runtime's render phase (done by every enabled canvas).
    static void Ensure();
    // The canvases the phase draws: each enabled canvas is registered while it is enabled, so
    // a frame never searches the scenes for them.
    static void Register(Canvas* canvas);
    static void Unregister(Canvas* canvas);

    static Callback<void()>& willRenderCanvases();
    // Asked for their groups, in subscription order, each time the list is built.
    static Callback<void(std::vector<CanvasDrawGroup>&)>& drawSources();

    static CanvasDrawBackend& backend();
    // Null returns to a new recorder.
    static void SetBackend(std::unique_ptr<CanvasDrawBackend> backend);
    // The backend when it is the recorder, else null.
    static CanvasDrawRecorder* recorder();

    // The draw list of the canvases as they stand.
    static CanvasDrawList BuildDrawList();
};

} // namespace Engine
