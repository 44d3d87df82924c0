#pragma once

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <vector>

namespace Engine {

class Camera;
class Component;
class SceneObject;

// The mouse button a pointer stands for; touches are Left.
enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// One graphic under a pointer, with what orders it among the other hits.
struct RaycastResult {
    Handle<SceneObject> sceneObject;
    Handle<Component> module;  // the ray caster that found it
    Handle<Camera> camera;     // that draws its canvas; none for an overlay
    Vector2 screenPosition;
    Vector3 worldPosition;     // where the pointer meets the graphic's plane
    int cameraPlace = -1;      // in the cameras' drawing order; -1 for an overlay
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;             // hierarchy draw order within its canvas: later is on top

    bool isValid() const;
};

// What an input module knows of one pointer: a touch's finger id, or one of the mouse ids.
// Objects are handles: an object destroyed during a gesture reads as none.
struct PointerEventData {
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta; // since the pointer's previous record
    Vector2 pressPosition;
    Vector2 scrollDelta;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Handle<SceneObject> pointerEnter;    // the object the pointer is over
    Handle<SceneObject> pointerPress;    // the object that took the press
    Handle<SceneObject> rawPointerPress; // the object hit at the press, handler or not
    Handle<SceneObject> pointerDrag;     // the object that would take the drag
    std::vector<Handle<SceneObject>> hovered; // every object entered and not yet left

    bool eligibleForClick = false;
    bool dragging = false;
    // An initialize-potential-drag handler may clear it to begin the drag without waiting for
    // the drag threshold.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f; // unscaled time of the last press

    // The cameras of the canvases the pointer is over and was pressed on; none for overlays.
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

} // namespace Engine
