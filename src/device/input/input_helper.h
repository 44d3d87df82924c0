#pragma once

#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <vector>

namespace Qor::Input {

// The input game code reads: touches on touch devices, and the mouse elsewhere.
//
// In mouse mode (in the editor, or without touch support) mouse buttons 0 to 2 stand in
// for fingers 0 to 2, and touch records are made from the mouse. Mouse mode starts, on
// first use in a runtime, a job that records the frame's delta and the mouse position at
// the end of every frame; the synthesized touches measure their movement from there.
class InputHelper {
public:
    InputHelper() = delete;

    // At least one touch, or mouse button 0 held.
    static bool IsInputAvailable();
    static bool IsMouseInputAvailable();
    // The first touch's position; else the mouse position while button 0 is held; else zero.
    static Engine::Vector3 GetInputScreenPosition();
    // The mouse position while button 0 is held, else zero.
    static Engine::Vector3 GetMouseScreenPosition();
    // The main camera's world point under the input at the depth of worldReferencePoint's
    // distance from the camera. Without a main camera: logged, zero.
    static Engine::Vector3 GetInputWorldPosition(const Engine::Vector3& worldReferencePoint);
    // The device acceleration (x, y, z) as (-y, x, z).
    static Engine::Vector3 Acceleration();

    // On a touch device outside the editor the touch count, else the held mouse buttons.
    static int TouchCount();
    // Of the first touch with the finger id (zero when none has it); without touches the
    // mouse position while button 0 is held, else zero.
    static Engine::Vector2 GetTouchLocation(int fingerId);
    // Of the first touch with the finger id (Ended when none has it); without touches the
    // phase of mouse button fingerId: Began, Moved while held, else Ended.
    static Engine::TouchPhase GetTouchPhase(int fingerId);
    // Each touch's position; without touches one element, the mouse position while button
    // 0 is held, else zero.
    static std::vector<Engine::Vector3> TouchPositions();
    // Each touch's finger id; without touches 0 while mouse button 0 is held, else none.
    static std::vector<int> FingerIds();

    // The engine's touch on a touch device outside the editor, or when mouse button index
    // is neither held nor released this frame; else the synthesized touch of that button.
    static Engine::Touch GetTouch(int index);
    // The engine's touches on a mobile platform outside the editor; else the synthesized
    // touches of the mouse buttons 0, 1, 2 that are held or were released this frame.
    static std::vector<Engine::Touch> Touches();

    // Recorded at the end of the last frame (mouse mode).
    static float deltaTime();
    static Engine::Vector2 lastPosition();
};

} // namespace Qor::Input
