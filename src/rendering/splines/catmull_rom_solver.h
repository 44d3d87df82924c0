#pragma once

#include "engine/math/vector3.h"
#include "engine/tween/tween_path.h"

#include <vector>

namespace Qor::Rendering {

// A Catmull-Rom curve through the inner nodes, the first and last node steering its ends, with
// the derivatives a ribbon needs for its sides. Points at t and at a fraction of the arc length
// come from the path it is.
class CatmullRomSolver : public Engine::TweenPath {
public:
    // Fewer than four nodes make an invalid solver: its derivatives are zero.
    explicit CatmullRomSolver(std::vector<Engine::Vector3> nodes)
        : Engine::TweenPath(std::move(nodes), Shape::CatmullRomInner)
    {
    }

    // Derivatives by the parameter within the segment t falls in (t clamped to 0..1).
    Engine::Vector3 GetVelocity(float t) const;
    Engine::Vector3 GetAcceleration(float t) const;
    // The sum of the chords between the points at 0, 2/steps, 3/steps, ... 1: the point at
    // 1/steps is not among them. 0 for fewer than 2 steps.
    float GetSegmentedLength(int steps) const;
    // The length of the path's own table of samples.
    float Length() const { return length(); }
};

} // namespace Qor::Rendering
