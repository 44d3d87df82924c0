/*
 * Makes sprites and turns their pixel rectangles into texture coordinates. Both ways in, Create
 * and OnAfterDeserialize, end in Limit, which repairs the scale and the pivot, fits the rectangle
 * to the texture and then the border to that rectangle. The UV methods rely on those limits and
 * divide by the texture's size at the time of the call.
 */
#include "engine/rendering/sprite.h"

#include "engine/core/log.h"

#include <cmath>
#include <string>

namespace Engine {
namespace {

bool Finite(float f) { return std::isfinite(f); }

std::string Describe(const Rect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

// The two border sides of one axis, each at least 0 and together at most the extent.
bool LimitSides(float& low, float& high, float extent)
{
    const float oldLow = low;
    const float oldHigh = high;
    // The low side is served first and the high side gets what is left: 40 and 50 on an extent of
    // 60 become 40 and 20.
    low = Finite(low) ? Mathf::Clamp(low, 0.0f, extent) : 0.0f;
    high = Finite(high) ? Mathf::Clamp(high, 0.0f, extent - low) : 0.0f;
    // NaN is unequal to everything, so replacing one also counts as a change.
    return low != oldLow || high != oldHigh;
}

} // namespace

Sprite* Sprite::Create(Texture* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                       const Vector4& border)
{
    auto* sprite = DataAsset::Create<Sprite>();
    sprite->texture_ = Handle<Texture>(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    sprite->Limit();
    return sprite;
}

void Sprite::OnAfterDeserialize() { Limit(); }

void Sprite::Limit()
{
    const std::string who = "Sprite '" + name() + "': ";
    // The first test catches zero, negative numbers and NaN, the second infinity.
    if (!(pixelsPerUnit_ > 0.0f) || !Finite(pixelsPerUnit_)) {
        Log::Warning(who + "pixels per unit " + std::to_string(pixelsPerUnit_) + " is not a positive number; " +
                         std::to_string(defaultPixelsPerUnit) + " is used",
                     this);
        pixelsPerUnit_ = defaultPixelsPerUnit;
    }
    // A finite pivot outside 0..1 is kept; it lies outside the rectangle.
    if (!Finite(pivot_.x) || !Finite(pivot_.y)) {
        Log::Warning(who + "the pivot is not a number; the centre is used", this);
        pivot_ = {0.5f, 0.5f};
    }

    const Rect given = rect_;
    // One bad number discards the whole rectangle, because clamping cannot be relied on to repair
    // a NaN.
    if (!Finite(rect_.x) || !Finite(rect_.y) || !Finite(rect_.width) || !Finite(rect_.height))
        rect_ = Rect();
    rect_.width = Mathf::Max(rect_.width, 0.0f);
    rect_.height = Mathf::Max(rect_.height, 0.0f);
    // The edges are clamped, not the position and size, so what hangs over is cut off: x 90 with
    // width 20 on a texture 100 wide becomes 90..100. Without a texture only negative sizes are
    // corrected.
    if (const Texture* texture = texture_.Get()) {
        const float w = static_cast<float>(texture->width());
        const float h = static_cast<float>(texture->height());
        const float xMin = Mathf::Clamp(rect_.xMin(), 0.0f, w);
        const float yMin = Mathf::Clamp(rect_.yMin(), 0.0f, h);
        rect_ = Rect::MinMaxRect(xMin, yMin, Mathf::Clamp(rect_.xMax(), xMin, w), Mathf::Clamp(rect_.yMax(), yMin, h));
    }
    if (rect_ != given)
        Log::Warning(who + "the rectangle " + Describe(given) + " is limited to " + Describe(rect_) +
                         (texture_ ? ", inside its texture" : ""),
                     this);

    // This has to follow the rectangle's own limits, as the border is measured against the final
    // size. Two separate results make sure that both axes are limited; a direct || could skip the
    // second.
    const bool acrossLimited = LimitSides(border_.x, border_.z, rect_.width);
    const bool upLimited = LimitSides(border_.y, border_.w, rect_.height);
    if (acrossLimited || upLimited)
        Log::Warning(who + "the border is limited to " + border_.ToString() + ", inside the rectangle", this);
}

Vector4 Sprite::UVOf(const Rect& pixels) const
{
    const Texture* texture = texture_.Get();
    if (!texture || texture->width() < 1 || texture->height() < 1)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    return {pixels.xMin() / w, pixels.yMin() / h, pixels.xMax() / w, pixels.yMax() / h};
}

Vector4 Sprite::outerUV() const { return UVOf(rect_); }

Vector4 Sprite::innerUV() const
{
    // Left and right together fit the width, so the edges do not cross: x 10 and width 100 with
    // borders 20 and 30 give 30..80 in pixels.
    return UVOf(Rect::MinMaxRect(rect_.xMin() + border_.x, rect_.yMin() + border_.y, rect_.xMax() - border_.z,
                                 rect_.yMax() - border_.w));
}

} // namespace Engine
