#pragma once

#include "engine/core/asset.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/rendering/texture.h"

#include <rttr/registration_friend>

namespace Engine {

// A picture on a texture: a rectangle of its pixels, a border that stays unstretched when
// the picture is sliced, a pivot, and how many of its pixels make one unit. Authored as a
// data asset or made in code; what it is given is limited to what it can show (a rectangle
// inside its texture, a border inside the rectangle), with a warning.
class Sprite : public DataAsset {
    RTTR_ENABLE(DataAsset)
    RTTR_REGISTRATION_FRIEND
public:
    static constexpr float defaultPixelsPerUnit = 100.0f;

    // The pivot is normalized in the rectangle, (0, 0) its bottom left; the border is left,
    // bottom, right and top in pixels.
    static Sprite* Create(Texture* texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = defaultPixelsPerUnit, const Vector4& border = Vector4::zero);

    Texture* texture() const { return texture_.Get(); }
    // In pixels of the texture, from its bottom left.
    const Rect& rect() const { return rect_; }
    // Left (x), bottom (y), right (z) and top (w), in pixels.
    const Vector4& border() const { return border_; }
    bool HasBorder() const { return border_ != Vector4::zero; }
    // Normalized in the rectangle.
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // The texture coordinates of the rectangle as (xMin, yMin, xMax, yMax); the whole
    // texture, (0, 0, 1, 1), when there is no texture to measure against.
    Vector4 outerUV() const;
    // The same for the part of the rectangle inside the border.
    Vector4 innerUV() const;

    void OnAfterDeserialize();

private:
    Vector4 UVOf(const Rect& pixels) const;
    // Brings the values into their ranges, warning of each change.
    void Limit();

    Handle<Texture> texture_;
    Rect rect_;
    Vector4 border_ = Vector4::zero;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = defaultPixelsPerUnit;
};

} // namespace Engine
