#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// The rect transform's layout values the tweens drive, reached only here.
enum class TweenRectValue { AnchoredPosition, SizeDelta };

inline Vector2 TweenReadRect(const RectTransform& rect, TweenRectValue value)
{
    return value == TweenRectValue::AnchoredPosition ? rect.anchoredPosition() : rect.sizeDelta();
}

inline void TweenWriteRect(RectTransform& rect, TweenRectValue value, const Vector2& v)
{
    if (value == TweenRectValue::AnchoredPosition)
        rect.SetAnchoredPosition(v);
    else
        rect.SetSizeDelta(v);
}

} // namespace Engine
