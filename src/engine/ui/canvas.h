#pragma once

#include "engine/core/component.h"
#include "engine/rendering/camera.h"
#include "engine/ui/driven_rect_transform_tracker.h"

#include <string>

namespace Engine {

class RectTransform;
class SceneObject;

// How a root canvas is placed and drawn: over everything in screen pixels, or at a distance
// in front of a camera, filling its view, drawn with that camera.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

// The root of a piece of UI: what its rect transforms and canvas renderers are laid out in
// and drawn with. A root canvas (no enabled canvas above it) drives its own rect transform:
// as big as the screen in overlay mode, with its world in pixels from the screen's lower
// left corner; in camera mode as big as the camera's pixel rectangle, scaled to fill the
// view at the plane distance and turned with the camera. Camera mode without a live camera
// draws as an overlay. A nested canvas draws with its root's mode and camera, in its parent
// canvas's sorting unless it overrides the sorting with its own. The layout follows the
// screen and the camera in each render phase, before the will-render notice.
class Canvas : public Component {
    RTTR_ENABLE(Component)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100.0f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The nearest enabled canvas on the object or above it, or null.
    static Canvas* FindNearest(const SceneObject* object);

    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    // The nearest enabled canvas above this one's object, or null.
    Canvas* parentCanvas() const;
    // The topmost enabled canvas of this one's chain (itself for a root canvas).
    Canvas* rootCanvas() const;
    // The camera the canvas is drawn with: its root's camera in camera mode, when that camera
    // is alive; else null (an overlay).
    Camera* drawingCamera() const;
    // The canvas whose sorting layer and order this one draws with: itself when it is a root
    // or overrides the sorting, else its parent's.
    const Canvas* sortingCanvas() const;
    int sortingLayerValue() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    // A root canvas takes over its rect transform and lays it out as its mode says; any other
    // lets go of it. The render phase runs it for every root canvas each frame.
    void LayOutRoot();

private:
    DrivenRectTransformTracker tracker_;
};

} // namespace Engine
