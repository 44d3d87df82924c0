#pragma once

#include "engine/math/animation_curve.h"

namespace Qor::Extensions {

class AnimationCurveExtension {
public:
    AnimationCurveExtension() = delete;

    // Points each key's tangents at its neighbours, so the curve runs straight between its
    // keys. The first key's in-tangent and the last key's out-tangent are kept.
    static void MakeLinear(Engine::AnimationCurve& curve);
};

} // namespace Qor::Extensions
