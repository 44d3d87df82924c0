#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"

namespace Engine {
class Camera;
}

namespace Engine::Widgets {

// The place on the view that a widget anchor holds its object at.
enum class WidgetAnchorSide {
    BottomLeft,
    Left,
    TopLeft,
    Top,
    TopRight,
    Right,
    BottomRight,
    Bottom,
    Center,
};

// Keeps its object at a side of its UI camera's view, every frame. The view is measured in UI
// units (world units, see UiRoot): the relative offset is a share of the view's width and
// height, the pixel offset is in UI units. The object keeps its depth.
class WidgetAnchor : public Component {
    RTTR_ENABLE(Component)
public:
    WidgetAnchorSide side = WidgetAnchorSide::Center;
    Vector2 relativeOffset;
    Vector2 pixelOffset;
    // The camera whose view it follows; while unset, that of the UI camera for the object's
    // layer is taken, once there is one.
    Handle<Camera> uiCamera;

    // Places the object now; nothing (logged once) without a camera.
    void UpdateAnchor();

    void Awake() override;
    void Update() override;

private:
    bool FindCamera();
    bool warned_ = false;
};

} // namespace Engine::Widgets
