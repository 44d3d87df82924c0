#pragma once

namespace Engine {

// The pointer on 3D colliders. In each frame's pointer phase the main camera's ray through
// the mouse picks the nearest collider it hits (on the camera's layers, within its clip
// range), and the pick's scene object hears about it through its enabled components:
// - OnMouseEnter when the pointer comes over it and OnMouseExit when it leaves (to another
//   object or to none); OnMouseOver every frame it is over it, the entering frame included;
// - OnMouseDown when the left button goes down over it; then, to that pressed object
//   wherever the pointer is, OnMouseDrag every later frame the button stays held and
//   OnMouseUp when it is released.
// Without a main camera nothing is under the pointer.
class PointerEvents {
public:
    // Starts picking in the current runtime's pointer phase; further calls do nothing.
    // The first enabled collider calls it.
    static void Start();
};

} // namespace Engine
