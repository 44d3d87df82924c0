#pragma once

#include "engine/math/vector3.h"

#include <vector>

namespace Engine {

// A path through points: straight segments, or a uniform Catmull-Rom curve that passes
// through every point (its end points doubled as their own tangent controls), or one that
// passes through the inner points only, the first and last point steering its ends. A table
// of lengths along it lets points be taken at a fraction of its length, for a steady speed.
class TweenPath {
public:
    enum class Shape { Straight, CatmullRom, CatmullRomInner };

    // Where a parameter t falls: the segment (from point `segment`, or from the inner point
    // after it for CatmullRomInner) and the parameter within it.
    struct SegmentPosition {
        std::size_t segment = 0;
        float t = 0.0f;
    };

    TweenPath() = default;
    // Fewer than two points (four for CatmullRomInner) make an invalid path, which stands at
    // its first point (or the origin).
    TweenPath(std::vector<Vector3> points, Shape shape);

    bool valid() const { return points_.size() >= MinimumPoints(shape_); }
    static std::size_t MinimumPoints(Shape shape) { return shape == Shape::CatmullRomInner ? 4 : 2; }
    Shape shape() const { return shape_; }
    const std::vector<Vector3>& points() const { return points_; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    // The point at t (0..1) with every segment taking an equal share of t.
    Vector3 PointAt(float t) const;
    // The point at a fraction (0..1) of the length along the path.
    Vector3 PointAtLength(float fraction) const;
    // The segment that PointAt(t) takes its point from (t clamped to 0..1, not a number read
    // as 0). Only for a valid path.
    SegmentPosition Locate(float t) const;

private:
    std::size_t Segments() const;
    Vector3 SegmentPoint(std::size_t segment, float t) const;
    void BuildLengths();

    std::vector<Vector3> points_;
    Shape shape_ = Shape::Straight;
    // Length from the start to each sample; sample i lies at t = i / (lengths_.size() - 1).
    std::vector<float> lengths_;
};

} // namespace Engine
