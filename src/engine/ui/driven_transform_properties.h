#pragma once

#include <cstdint>

namespace Engine {

// The properties of a rect transform that a layout or a canvas sets, so that nothing
// else should: a set of flags.
enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 0,
    AnchoredPositionY = 1u << 1,
    AnchoredPositionZ = 1u << 2,
    Rotation = 1u << 3,
    ScaleX = 1u << 4,
    ScaleY = 1u << 5,
    ScaleZ = 1u << 6,
    AnchorMinX = 1u << 7,
    AnchorMinY = 1u << 8,
    AnchorMaxX = 1u << 9,
    AnchorMaxY = 1u << 10,
    SizeDeltaX = 1u << 11,
    SizeDeltaY = 1u << 12,
    PivotX = 1u << 13,
    PivotY = 1u << 14,

    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchoredPosition3D = AnchoredPosition | AnchoredPositionZ,
    Scale = ScaleX | ScaleY | ScaleZ,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
    All = AnchoredPosition3D | Rotation | Scale | Anchors | SizeDelta | Pivot,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b)
{
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b)
{
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
// Whether every flag of `flags` is in `set`.
constexpr bool HasAll(DrivenTransformProperties set, DrivenTransformProperties flags)
{
    return (set & flags) == flags;
}

} // namespace Engine
