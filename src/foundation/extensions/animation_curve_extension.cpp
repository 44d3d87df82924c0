/*
 * Straightens a curve in place by giving both ends of each segment the slope between its two keys.
 */
#include "foundation/extensions/animation_curve_extension.h"

#include <vector>

namespace Qor::Extensions {

void AnimationCurveExtension::MakeLinear(Engine::AnimationCurve& curve)
{
    std::vector<Engine::Keyframe>& keys = curve.keys;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Keys (0, 1) and (2, 5) give (5 - 1) / (2 - 0) = 2.
        const float slope = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        keys[i].inTangent = slope;
        keys[i - 1].outTangent = slope;
    }
}

} // namespace Qor::Extensions
