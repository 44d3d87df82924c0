#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/text/font_style.h"

namespace Engine {

class Font;

// Where the block of lines sits in the rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Wrap: lines break at white space to stay within the width. Overflow: only line breaks in
// the text end lines.
enum class HorizontalWrapMode {
    Wrap = 0,
    Overflow = 1,
};

// Truncate: lines that do not fit wholly within the height are left out.
enum class VerticalWrapMode {
    Truncate = 0,
    Overflow = 1,
};

// How a text is laid out in its rectangle.
struct TextGenerationSettings {
    Handle<Font> font;
    int fontSize = 14;        // pixels per em, 1 to 9999
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f; // times the font's line height, between baselines
    bool richText = true;     // <b>, <i>, <color=#RRGGBB[AA]>, <size=n> and their closings
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Best fit: the largest size from max down to min at which every line fits the width
    // without cutting a word and all lines fit the height; the minimum when none does. It
    // sets the text's own size: sizes written in <size> tags stay as written.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Color color = Color::white;
    Vector2 generationExtents{}; // the rectangle's size
    Vector2 pivot{0.5f, 0.5f};   // the rectangle's pivot: its local origin, 0..1 of its size
};

} // namespace Engine
