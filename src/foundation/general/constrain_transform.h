#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "foundation/singletons/cached_component.h"

#include <cstdint>

namespace Qor::General {

// Authored constraint settings: which axes are frozen, and the placement they are
// frozen at. Data only; nothing acts on it.
class ConstrainTransform : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    enum class TransformConstraints : std::int32_t {
        None = 0,
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezeScaleX = 128,
        FreezeScaleY = 256,
        FreezeScaleZ = 512,
    };

    TransformConstraints constraints = TransformConstraints::None;
    Engine::Vector3 initialPosition;
    Engine::Quaternion initialRotation;
    Engine::Vector3 initialScale;
};

} // namespace Qor::General
