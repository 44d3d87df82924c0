#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector2.h"

namespace Engine {

// The layout rectangle of a canvas element: a transform with anchors and a pivot.
class RectTransform : public Transform {
    RTTR_ENABLE(Transform)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
};

} // namespace Engine
