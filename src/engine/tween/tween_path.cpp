/*
 * Maps a fraction to a point on a path, either by equal shares per segment (PointAt) or by
 * distance covered (PointAtLength). The constructor samples the curve once into a table of running
 * lengths, and PointAtLength searches that table to find the t to hand to PointAt. The points are
 * not changed after construction, so the table stays in step with them.
 */
#include "engine/tween/tween_path.h"

#include "engine/math/catmull_rom.h"
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Samples per segment of the length table: a fine enough chord for screen paths.
constexpr int kSamplesPerSegment = 16;

} // namespace

TweenPath::TweenPath(std::vector<Vector3> points, Shape shape) : points_(std::move(points)), shape_(shape)
{
    BuildLengths();
}

std::size_t TweenPath::Segments() const
{
    // Five points give four segments, or two for CatmullRomInner. The subtraction is unsigned and
    // would wrap on too few points, so callers check valid() first.
    return points_.size() - (shape_ == Shape::CatmullRomInner ? 3 : 1);
}

Vector3 TweenPath::SegmentPoint(std::size_t segment, float t) const
{
    if (shape_ == Shape::CatmullRomInner)
        return Engine::CatmullRomPoint(points_[segment], points_[segment + 1], points_[segment + 2],
                                       points_[segment + 3], t);
    const std::size_t last = points_.size() - 1;
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (shape_ == Shape::Straight)
        return Vector3::LerpUnclamped(p1, p2, t);
    const Vector3& p0 = segment == 0 ? p1 : points_[segment - 1];
    const Vector3& p3 = segment + 1 == last ? p2 : points_[segment + 2];
    return Engine::CatmullRomPoint(p0, p1, p2, p3, t);
}

TweenPath::SegmentPosition TweenPath::Locate(float t) const
{
    const std::size_t segments = Segments();
    const float scaled = Mathf::Clamp01(std::isnan(t) ? 0.0f : t) * static_cast<float>(segments);
    // At t = 1 scaled equals the segment count, so the min keeps the last segment, with a t of 1
    // within it. With three segments, t = 0.5 gives segment 1 at 0.5.
    const std::size_t segment = std::min(static_cast<std::size_t>(scaled), segments - 1);
    return {segment, scaled - static_cast<float>(segment)};
}

Vector3 TweenPath::PointAt(float t) const
{
    if (!valid())
        return points_.empty() ? Vector3::zero : points_.front();
    const SegmentPosition at = Locate(t);
    return SegmentPoint(at.segment, at.t);
}

void TweenPath::BuildLengths()
{
    lengths_.clear();
    if (!valid())
        return;
    const std::size_t samples = Segments() * kSamplesPerSegment;
    lengths_.reserve(samples + 1);
    lengths_.push_back(0.0f);
    Vector3 previous = PointAt(0.0f);
    for (std::size_t i = 1; i <= samples; ++i) {
        const Vector3 point = PointAt(static_cast<float>(i) / static_cast<float>(samples));
        lengths_.push_back(lengths_.back() + Vector3::Distance(previous, point));
        previous = point;
    }
}

Vector3 TweenPath::PointAtLength(float fraction) const
{
    // Without a length there is nothing to divide the path by; PointAt also handles the invalid
    // path.
    if (!valid() || !(length() > 0.0f))
        return PointAt(fraction);
    const float wanted = Mathf::Clamp01(std::isnan(fraction) ? 0.0f : fraction) * length();
    const auto above = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
    // A wanted length of 0 finds the first entry, which has no sample before it to interpolate
    // from.
    if (above == lengths_.begin())
        return PointAt(0.0f);
    if (above == lengths_.end())
        return PointAt(1.0f);
    const auto index = static_cast<std::size_t>(above - lengths_.begin());
    const float before = lengths_[index - 1];
    const float span = *above - before;
    const float within = span > 0.0f ? (wanted - before) / span : 0.0f;
    const float samples = static_cast<float>(lengths_.size() - 1);
    // Points at 0, 1 and 4 on a line, fraction 0.5: wanted is 2, a third of the way from sample 21
    // to 22 of 32, so t is about 0.667 and the point is at 2.
    return PointAt((static_cast<float>(index - 1) + within) / samples);
}

} // namespace Engine
