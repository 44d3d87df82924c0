#pragma once

#include "engine/math/vector2.h"

namespace Engine {

class RectTransform;

// The sizes the layout elements of an object ask for together, per axis (0 horizontal,
// 1 vertical). Only enabled elements take part; of them, those of the highest priority
// with a value of their own (not negative) decide, the largest value among them winning.
// Without any: minimum 0, preferred the minimum, flexible 0. The preferred size is never
// below the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    // A vector's component along the axis.
    static float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
    static void SetAlong(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
};

} // namespace Engine
