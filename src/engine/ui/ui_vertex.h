#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

// A vertex of a canvas graphic's mesh, as mesh effects see and change it.
struct UIVertex {
    Vector3 position{};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0{};

    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

} // namespace Engine
