/*
 * Evaluates velocity and acceleration on a Catmull-Rom spline and estimates its length. The first
 * two locate the segment for t and pass its four control points to the engine's formulas; the
 * length is a sum of straight chords.
 */
#include "rendering/splines/catmull_rom_solver.h"

#include "engine/math/catmull_rom.h"

namespace Qor::Rendering {

Engine::Vector3 CatmullRomSolver::GetVelocity(float t) const
{
    if (!valid())
        return Engine::Vector3::zero;
    // Points up to at.segment + 3 are read, so Locate must leave three points after the segment's
    // first.
    const SegmentPosition at = Locate(t);
    const auto& p = points();
    return Engine::CatmullRomVelocity(p[at.segment], p[at.segment + 1], p[at.segment + 2], p[at.segment + 3], at.t);
}

Engine::Vector3 CatmullRomSolver::GetAcceleration(float t) const
{
    if (!valid())
        return Engine::Vector3::zero;
    const SegmentPosition at = Locate(t);
    const auto& p = points();
    return Engine::CatmullRomAcceleration(p[at.segment], p[at.segment + 1], p[at.segment + 2], p[at.segment + 3],
                                          at.t);
}

// Chords cut corners, so a curved path measures short.
float CatmullRomSolver::GetSegmentedLength(int steps) const
{
    if (steps < 2)
        return 0.0f;
    float length = 0.0f;
    Engine::Vector3 previous = PointAt(0.0f);
    for (int i = 2; i <= steps; ++i) {
        const Engine::Vector3 point = PointAt(static_cast<float>(i) / static_cast<float>(steps));
        length += Engine::Vector3::Distance(previous, point);
        previous = point;
    }
    return length;
}

} // namespace Qor::Rendering
