#pragma once

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine::Widgets {

class Panel;

// The axes along which a scroll view moves its content.
enum class ScrollMovement {
    Horizontal,
    Vertical,
    Both,
};

// Moves the widgets below its panel (on the same object) under the panel's clip region: the
// object moves and the clip offset moves back by as much, so the region stays in place on the
// screen while the content slides through it. The pointer drags it ("OnDrag" on its object,
// or Drag from a forwarding widget) and the wheel scrolls it ("OnScroll", Scroll).
class ScrollView : public Component {
    RTTR_ENABLE(Component)
public:
    ScrollMovement movement = ScrollMovement::Horizontal;
    // Keeps the content over the view after each move: content larger than the view covers
    // it, content that fits stays inside it.
    bool restrictWithinPanel = true;
    // No dragging or scrolling while the content fits the view on every axis it moves along.
    bool disableDragIfFits = false;
    // Share of the view's size one turn of the wheel moves the content.
    float scrollWheelFactor = 0.25f;

    // The panel on its object; without one it does not move (logged once).
    Panel* panel() const;
    // The box around the content's widgets in the panel's space.
    Bounds bounds() const;

    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    // Whether the content is wider (higher) than the view, by at least half a unit.
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;
    // Whether the pointer may move the content now.
    bool shouldMove() const;

    // Moves the content by `relative` (in the space of the object's parent).
    void MoveRelative(const Vector3& relative);
    // Moves the content back over the view, on the axes it moves along.
    void RestrictWithinBounds();
    // The pointer's movement in screen pixels.
    void Drag(const Vector2& screenDelta);
    // The wheel's turn: positive shows what lies above (or, moving only sideways, to the left).
    void Scroll(float delta);

    void OnDrag(Vector2 delta) { Drag(delta); }
    void OnScroll(float delta) { Scroll(delta); }

private:
    // Whether the pointer may move it now: enabled, with a panel, and shouldMove.
    bool MayMove();
    // The view's size along the axis (0 horizontal, 1 vertical) in the panel's space.
    float ViewSize(int axis) const;
    bool warned_ = false;
};

} // namespace Engine::Widgets
