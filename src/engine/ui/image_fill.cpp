#include "engine/ui/image_fill.h"

#include "engine/rendering/sprite.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/image_quad.h"
#include "engine/ui/vertex_helper.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Engine {
namespace {

// A part of a rectangle, in shares of its width and height, and the corner of the part a
// ray turns about (0 bottom left, 1 top left, 2 top right, 3 bottom right: the corners in
// clockwise order).
struct RadialPart {
    float x0, y0, x1, y1;
    int pivot;
};

// The halves of a half turn about each edge's middle (by Origin180), in clockwise order.
constexpr std::array<std::array<RadialPart, 2>, 4> halves{{
    {{{0.0f, 0.0f, 0.5f, 1.0f, 3}, {0.5f, 0.0f, 1.0f, 1.0f, 0}}}, // bottom: the left half, then the right
    {{{0.0f, 0.5f, 1.0f, 1.0f, 0}, {0.0f, 0.0f, 1.0f, 0.5f, 1}}}, // left: the top half, then the bottom
    {{{0.5f, 0.0f, 1.0f, 1.0f, 1}, {0.0f, 0.0f, 0.5f, 1.0f, 2}}}, // top: the right half, then the left
    {{{0.0f, 0.0f, 1.0f, 0.5f, 2}, {0.0f, 0.5f, 1.0f, 1.0f, 3}}}, // right: the bottom half, then the top
}};

// Quarter q of a rectangle, numbered as the corners, turned about the rectangle's centre.
RadialPart Quarter(int q)
{
    const bool left = q == 0 || q == 1;
    const bool bottom = q == 0 || q == 3;
    return {left ? 0.0f : 0.5f, bottom ? 0.0f : 0.5f, left ? 0.5f : 1.0f, bottom ? 0.5f : 1.0f, (q + 2) & 3};
}

Vector2 Corner(const Vector4& r, int corner)
{
    switch (corner & 3) {
    case 0: return {r.x, r.y};
    case 1: return {r.x, r.w};
    case 2: return {r.z, r.w};
    default: return {r.z, r.y};
    }
}

Vector4 PartOf(const Vector4& r, const RadialPart& part)
{
    return {Mathf::LerpUnclamped(r.x, r.z, part.x0), Mathf::LerpUnclamped(r.y, r.w, part.y0),
            Mathf::LerpUnclamped(r.x, r.z, part.x1), Mathf::LerpUnclamped(r.y, r.w, part.y1)};
}

// The part of the quad a ray turning about corner pivot uncovers at fill 0..1, from the
// edge toward the next corner in the turning direction.
void AddRadialQuad(VertexHelper& mesh, const Vector4& position, const Vector4& uv, int pivot, float fill,
                   bool clockwise, const Color32& color)
{
    if (!(fill > 0.0f))
        return;
    const int p = pivot & 3;
    const int start = (p + (clockwise ? 1 : 3)) & 3; // the corner the ray starts toward
    const int end = (p + (clockwise ? 3 : 1)) & 3;   // the corner it ends at
    // Each corner as shares along the pivot's edge to start and along its edge to end.
    std::array<Vector2, 4> share{};
    share[static_cast<std::size_t>(start)] = {1.0f, 0.0f};
    share[static_cast<std::size_t>((p + 2) & 3)] = {1.0f, 1.0f};
    share[static_cast<std::size_t>(end)] = {0.0f, 1.0f};
    if (fill < 1.0f) {
        const float angle = fill * 90.0f * Mathf::Deg2Rad;
        if (fill <= 0.5f) {
            // The ray leaves through the far edge of start: a triangle.
            const Vector2 hit{1.0f, Mathf::Clamp01(std::tan(angle))};
            share[static_cast<std::size_t>((p + 2) & 3)] = hit;
            share[static_cast<std::size_t>(end)] = hit;
        } else {
            share[static_cast<std::size_t>(end)] = {Mathf::Clamp01(std::tan(Mathf::PI * 0.5f - angle)), 1.0f};
        }
    }
    const auto place = [&](const Vector4& r, const Vector2& s) {
        const Vector2 origin = Corner(r, p);
        return origin + (Corner(r, start) - origin) * s.x + (Corner(r, end) - origin) * s.y;
    };
    std::array<UIVertex, 4> quad;
    for (std::size_t c = 0; c < 4; ++c)
        quad[c] = {Vector3(place(position, share[c])), color, place(uv, share[c])};
    mesh.AddUIVertexQuad(quad);
}

} // namespace

void FillFilledImage(VertexHelper& mesh, const Rect& rect, const Vector2& pivot, const Sprite* sprite,
                     const Color32& color, const ImageSettings& settings)
{
    mesh.Clear();
    const float amount = settings.fillAmount > 0.0f ? Mathf::Min(settings.fillAmount, 1.0f) : 0.0f;
    if (amount <= 0.0f)
        return;
    Vector4 position = ImageDrawingRect(rect, pivot, sprite, settings.preserveAspect);
    Vector4 uv = sprite ? sprite->outerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
    const int origin = settings.fillOrigin & 3;
    const bool clockwise = settings.fillClockwise;

    // Moves one end of a span toward the other, leaving the amount of it.
    const auto cut = [amount](float& low, float& high, bool fromHigh) {
        if (fromHigh)
            low = high - (high - low) * amount;
        else
            high = low + (high - low) * amount;
    };
    switch (settings.fillMethod) {
    case FillMethod::Horizontal:
        cut(position.x, position.z, settings.fillOrigin == 1);
        cut(uv.x, uv.z, settings.fillOrigin == 1);
        AddImageQuad(mesh, position, uv, color);
        return;
    case FillMethod::Vertical:
        cut(position.y, position.w, settings.fillOrigin == 1);
        cut(uv.y, uv.w, settings.fillOrigin == 1);
        AddImageQuad(mesh, position, uv, color);
        return;
    default: break;
    }
    if (amount >= 1.0f) {
        AddImageQuad(mesh, position, uv, color);
        return;
    }
    const auto add = [&](const RadialPart& part, float fill) {
        AddRadialQuad(mesh, PartOf(position, part), PartOf(uv, part), part.pivot, Mathf::Clamp01(fill), clockwise,
                      color);
    };
    switch (settings.fillMethod) {
    case FillMethod::Radial90: add({0.0f, 0.0f, 1.0f, 1.0f, origin}, amount); break;
    case FillMethod::Radial180:
        for (int i = 0; i < 2; ++i)
            add(halves[static_cast<std::size_t>(origin)][static_cast<std::size_t>(clockwise ? i : 1 - i)],
                amount * 2.0f - static_cast<float>(i));
        break;
    default: // Radial360: the quarters from the origin edge, clockwise or back
        for (int i = 0; i < 4; ++i)
            add(Quarter(clockwise ? (4 - origin + i) & 3 : (3 - origin - i) & 3), amount * 4.0f - static_cast<float>(i));
        break;
    }
}

} // namespace Engine
