#pragma once

namespace Engine {

// How an image lays its sprite over its rectangle.
enum class ImageType {
    Simple = 0, // the sprite stretched over the rectangle
    Sliced = 1, // nine parts: corners unstretched, edges stretched along, the centre both ways
    Tiled = 2,  // the sprite's inner part repeated at its own size, the border round it
    Filled = 3, // a part of the sprite, grown by the fill amount
};

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// Where a fill starts, by method; the image keeps it as an int.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
// The corner the quarter turns about.
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
// The edge whose middle the half turn is about.
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
// The edge the full turn starts from, about the centre.
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

struct ImageSettings {
    ImageType type = ImageType::Simple;
    // Simple and filled images: the sprite keeps its proportions, shrunk inside the
    // rectangle toward the rectangle's pivot.
    bool preserveAspect = false;
    // Sliced and tiled images: the centre is drawn; without it only the border is.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    // 0..1; values outside are limited, NaN counts as 0.
    float fillAmount = 1.0f;
    // Radial fills: clockwise about their origin, else counterclockwise.
    bool fillClockwise = true;
    // Of the enum that fits the method. Horizontal and vertical fills take 1 as right or
    // top and anything else as left or bottom; radial fills take the value modulo 4.
    int fillOrigin = 0;
    // The canvas's pixels per unit: a sprite of this many pixels per unit is drawn one
    // canvas unit per sprite pixel.
    float referencePixelsPerUnit = 100.0f;
};

} // namespace Engine
