#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"

#include <vector>

namespace Engine {

class Camera;
class Canvas;

// Finds the graphics of its canvas under a pointer: active, enabled ray-cast targets whose
// rectangle holds the point, inside every rect mask above them, and below no canvas group
// that lets ray casts through (up to and with the first group that ignores its parents).
// A nested canvas with a ray caster of its own is left to that one. It goes on the canvas's
// object; the event system asks every enabled one.
class GraphicRaycaster : public Component {
    RTTR_ENABLE(Component)
public:
    // The canvas on its object, or null.
    Canvas* canvas() const;
    // The camera its canvas is drawn with; none for an overlay.
    Camera* eventCamera() const;

    // Adds the hits to `results`, unsorted.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // Whether `a` lies over `b`: overlay canvases first, then camera canvases by camera
    // depth, then sorting layer, sorting order and draw order, the highest first.
    static bool IsOver(const RaycastResult& a, const RaycastResult& b);

    // The enabled ray casters, in the order they were enabled.
    static std::vector<GraphicRaycaster*> All();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
