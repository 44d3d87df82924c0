#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/rect.h"

namespace Qor::Math {

// A rectangle with an orientation in space.
class Rect3D {
public:
    Rect3D(const Engine::Rect& rect, const Engine::Quaternion& rotation) : rotation(rotation), rect(rect) {}

    Engine::Quaternion rotation;
    Engine::Rect rect;
};

} // namespace Qor::Math
