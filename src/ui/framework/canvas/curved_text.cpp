/*
 * Bends a mesh along a curve in one of two ways. ModifyMesh skips an inactive effect or an empty
 * mesh, then either edits the vertices in place by their position in the cached rectangle, or
 * unpacks the mesh into a triangle stream, shifts it in groups of six and writes it back. Both
 * ways turn an x position into a share of a width and scale the curve's value there by the
 * multiplier.
 */
#include "ui/framework/canvas/curved_text.h"

#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

#include <algorithm>
#include <cstddef>

namespace Qor::UI::Canvas {
namespace {

// How far ahead the second sample is taken to estimate the slope; it is a step in curve time, not
// in mesh units.
constexpr float slopeStep = 0.01f;

// The share of the way from low to high, 0 across an empty range.
float Share(float value, float low, float span) { return span > 0.0f ? (value - low) / span : 0.0f; }

} // namespace

void CurvedText::Awake() { cachedRectTransform_ = sceneObject()->GetComponent<Engine::RectTransform>(); }

void CurvedText::OnEnable()
{
    cachedRectTransform_ = sceneObject()->GetComponent<Engine::RectTransform>();
    BaseMeshEffect::OnEnable();
}

void CurvedText::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!IsActive() || mesh.currentVertCount() == 0)
        return;
    if (local)
        ApplyLocal(mesh);
    else
        ApplyAlongRect(mesh);
}

void CurvedText::ApplyAlongRect(Engine::VertexHelper& mesh)
{
    const Engine::RectTransform* rect = cachedRectTransform_.Get();
    if (!rect)
        return;
    const Engine::Rect area = rect->rect();
    Engine::UIVertex vertex;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(vertex, i);
        const float t = Share(vertex.position.x, area.x, area.width);
        const float y = curve.Evaluate(t) * multiplier;
        if (alignAlongCurve) {
            const float y2 = curve.Evaluate(t + slopeStep) * multiplier;
            const Engine::Vector2 d = Engine::Vector2(slopeStep, y2 - y).Normalized();
            const float angle = Engine::Vector2::Angle(Engine::Vector2(1.0f, 0.0f), d);
            // The sign of d.y tells a rising step from a falling one: a fall of 45 degrees becomes
            // a turn of 360 - 45 = 315.
            const float turn = d.y >= 0.0f ? angle : 360.0f - angle;
            vertex.position = Engine::Quaternion::Euler(0.0f, 0.0f, turn) * vertex.position;
        }
        // Added after the turn, so that the rotation acts on the unlifted position and does not
        // swing the lift sideways.
        vertex.position.y += y;
        mesh.SetUIVertex(vertex, i);
    }
}

void CurvedText::ApplyLocal(Engine::VertexHelper& mesh)
{
    mesh.GetUIVertexStream(stream_);
    if (stream_.empty())
        return;
    // Seeded from the first vertex and not from 0, so that text lying wholly to one side of the
    // origin still gets its true width.
    float smallest = stream_.front().position.x;
    float largest = smallest;
    for (const Engine::UIVertex& v : stream_) {
        smallest = std::min(smallest, v.position.x);
        largest = std::max(largest, v.position.x);
    }
    // Six stream vertices per quad (two triangles); the quad's share is its first vertex's.
    constexpr std::size_t perQuad = 6;
    for (std::size_t first = 0; first < stream_.size(); first += perQuad) {
        const float t = Share(stream_[first].position.x, smallest, largest - smallest);
        const float drop = curve.Evaluate(t) * multiplier;
        for (std::size_t i = first; i < std::min(first + perQuad, stream_.size()); ++i)
            stream_[i].position.y -= drop;
    }
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream_);
}

} // namespace Qor::UI::Canvas
