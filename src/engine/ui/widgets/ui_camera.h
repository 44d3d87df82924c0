#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/widgets/ui_control_scheme.h"

#include <vector>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Engine::Widgets {

// The widget toolkit's pointer on the widgets that one engine camera (on the same object)
// draws. In each frame's pointer phase the toolkit casts the mouse's or each touch's ray
// through the UI cameras, frontmost camera first, against the 3D colliders on their layers, and
// tells the object under the pointer what happens by message (no receiver required):
// "OnHover" (bool), "OnPress" (bool), "OnClick", "OnSelect" (bool), "OnDragStart", "OnDrag"
// (the pointer's movement in pixels), "OnDragOver" and "OnDragOut" (the dragged object, to
// what the drag passes over), "OnDragEnd", "OnScroll" (the wheel's turn). A pointer over no
// widget addresses the fall-through receiver instead, when one is set.
//
// The first enabled UI camera's settings drive the toolkit; the pointer state below is shared
// by all of them.
class UiCamera : public Component {
    RTTR_ENABLE(Component)
public:
    // The layers whose colliders take the pointer, within the camera's culling mask.
    int eventReceiverMask = -1;
    // Pixels the pointer must move from where it went down before the press becomes a drag.
    float dragThreshold = 4.0f;

    // The engine camera beside it; null (logged once at wake) without one.
    Camera* camera() const;
    // The layers it hit-tests: the receiver mask within the camera's culling mask.
    int hitMask() const;

    // The enabled UI cameras, frontmost first (by camera depth, then enabling order).
    static std::vector<UiCamera*> list();
    // The first enabled UI camera whose camera renders the layer; null when none does.
    static UiCamera* FindCameraForLayer(int layer);

    // The object the frontmost collider under the screen point belongs to, searched through
    // every UI camera: among one camera's hits the one with the highest widget depth wins (the
    // widget on the collider's object or its nearest ancestor; a collider without one is behind
    // every widget), then the nearer. Null when nothing is hit.
    static SceneObject* Raycast(const Vector2& screenPosition);

    // The object under the pointer processed last (the fall-through receiver over no widget).
    static SceneObject* hoveredObject();
    // The object the mouse, or the touch processed last, holds pressed.
    static SceneObject* pressedObject();
    static SceneObject* selectedObject();
    // Selects another object: the old selection hears "OnSelect" false, the new one true.
    static void SetSelectedObject(SceneObject* object);
    // Takes what the pointer hits outside every widget.
    static SceneObject* fallThrough();
    static void SetFallThrough(SceneObject* object);
    // Screen pixels of the last pointer processed.
    static Vector2 lastEventPosition();
    static ControlScheme currentScheme();
    static void SetCurrentScheme(ControlScheme scheme);
    // Whether a press has become a drag and not ended yet.
    static bool isDragging();

    // Below a UI root, an orthographic camera shows the root's active height: its size is
    // kept at half of it, so UI units stay world units whatever the screen. Done at wake and
    // at every pointer step, before the hit tests.
    void FitToRoot();

    void Awake() override;
    // Makes sure the toolkit steps in the pointer phase.
    void OnEnable() override;
};

} // namespace Engine::Widgets
