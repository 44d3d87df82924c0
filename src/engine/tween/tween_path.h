#pragma once

#include "engine/math/vector3.h"

#include <vector>

namespace Engine {

// A path through points: straight segments, or a uniform Catmull-Rom curve that passes
// through every point (its end points doubled as their own tangent controls). A table of
// lengths along it lets points be taken at a fraction of its length, for a steady speed.
class TweenPath {
public:
    enum class Shape { Straight, CatmullRom };

    TweenPath() = default;
    // Fewer than two points make an invalid path, which stands at its one point (or the origin).
    TweenPath(std::vector<Vector3> points, Shape shape);

    bool valid() const { return points_.size() >= 2; }
    Shape shape() const { return shape_; }
    const std::vector<Vector3>& points() const { return points_; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    // The point at t (0..1) with every segment taking an equal share of t.
    Vector3 PointAt(float t) const;
    // The point at a fraction (0..1) of the length along the path.
    Vector3 PointAtLength(float fraction) const;

private:
    Vector3 SegmentPoint(std::size_t segment, float t) const;
    void BuildLengths();

    std::vector<Vector3> points_;
    Shape shape_ = Shape::Straight;
    // Length from the start to each sample; sample i lies at t = i / (lengths_.size() - 1).
    std::vector<float> lengths_;
};

} // namespace Engine
