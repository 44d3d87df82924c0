/*
 * Colours a mesh from a gradient by giving each vertex a time and blending the gradient's colour
 * at that time into the vertex's own. ModifyMesh unpacks the mesh into a stream, one of the two
 * Apply methods picks the times and calls Shade, and the stream then replaces the mesh.
 */
#include "ui/framework/canvas/gradient.h"

#include "engine/ui/vertex_helper.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Qor::UI::Canvas {
namespace {

// The share of the way from low to high, 0 across an empty range.
float Share(float value, float low, float high) { return high > low ? (value - low) / (high - low) : 0.0f; }

} // namespace

void Gradient::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!IsActive())
        return;
    mesh.GetUIVertexStream(stream_);
    if (stream_.empty())
        return;
    if (global)
        ApplyGlobal();
    else
        ApplyLocal();
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream_);
}

void Gradient::Shade(Engine::UIVertex& vertex, float time) const
{
    // The vertex colour goes in as the mesh side, so Subtract keeps its alpha while Overwrite
    // takes the gradient's.
    vertex.color = BlendColor(vertex.color, Engine::Color32(gradient.Evaluate(time)), gradientMode);
}

void Gradient::ApplyGlobal()
{
    // The bounds need a full pass of their own, since no share is right until both extremes are
    // known.
    float bottom = stream_.front().position.y;
    float top = bottom;
    float left = stream_.front().position.x;
    float right = left;
    for (const Engine::UIVertex& v : stream_) {
        bottom = std::min(bottom, v.position.y);
        top = std::max(top, v.position.y);
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
    }
    for (Engine::UIVertex& v : stream_) {
        const float ty = Share(v.position.y, bottom, top);
        const float tx = Share(v.position.x, left, right);
        float t = 0.0f;
        switch (direction) {
        case GradientDirection::Vertical:
            // Unflipped, time 0 is at the top: a vertex at 75 between 0 and 100 has share 0.75 and
            // time 0.25.
            t = flip ? ty : 1.0f - ty;
            break;
        case GradientDirection::Horizontal:
            t = flip ? 1.0f - tx : tx;
            break;
        case GradientDirection::Diagonal1:
            // Halving the sum keeps the time between 0 and 1; unflipped it runs from 0 at the top
            // left to 1 at the bottom right.
            t = flip ? ((1.0f - tx) + ty) / 2.0f : (tx + (1.0f - ty)) / 2.0f;
            break;
        case GradientDirection::Diagonal2:
            // Unflipped this runs from 0 at the bottom left to 1 at the top right.
            t = flip ? ((1.0f - tx) + (1.0f - ty)) / 2.0f : (tx + ty) / 2.0f;
            break;
        }
        Shade(v, t);
    }
}

void Gradient::ApplyLocal()
{
    // The flip trades the two ends, which reverses each pattern below; the 0.5 entries are the
    // same either way.
    const float u = flip ? 0.0f : 1.0f;
    const float v = flip ? 1.0f : 0.0f;
    std::array<float, 4> times{};
    switch (direction) {
    case GradientDirection::Vertical:
        times = {u, v, v, u};
        break;
    case GradientDirection::Horizontal:
        times = {v, v, u, u};
        break;
    case GradientDirection::Diagonal1:
        times = {0.5f, v, 0.5f, u};
        break;
    case GradientDirection::Diagonal2:
        times = {v, 0.5f, u, 0.5f};
        break;
    }
    // The stream holds six vertices per quad: the times go by stream position.
    for (std::size_t i = 0; i < stream_.size(); ++i)
        Shade(stream_[i], times[i % 4]);
}

} // namespace Qor::UI::Canvas
