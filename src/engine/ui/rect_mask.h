#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/canvas_clipper.h"

#include <optional>

namespace Engine {

class Camera;
class RectTransform;
class SceneObject;

// Clips the maskable graphics on its object and below it to its rectangle, inside the
// clip of the rect masks above it, and lets pointer ray casts through only inside it. The
// clip follows the rectangle each render phase, after the layout.
class RectMask : public Component, public CanvasClipper {
    RTTR_ENABLE(Component)
public:
    // The intersection of the rectangles of the active rect masks on the object and above
    // it, in the root canvas's space (the world's without a canvas); empty, not absent,
    // when they do not overlap. Nothing when no active mask is there.
    static std::optional<Rect> ClipRectFor(const SceneObject& object);

    RectTransform* rectTransform() const;
    // Its rectangle's bounds in the root canvas's space (the world's without a canvas);
    // an empty rectangle without a rect transform.
    Rect canvasRect() const;

    // Whether the screen point, seen with the camera (none for an overlay), lies inside it.
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* camera) const;

    // CanvasClipper: the maskable graphics below take their clip again.
    void PerformClipping() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Engine
