#pragma once

#include "engine/math/color.h"
#include "engine/text/font_style.h"

#include <string_view>
#include <vector>

namespace Engine {

// One UTF-16 unit of a displayed text, with what the rich-text tags around it make of it.
struct MarkupUnit {
    char16_t character = 0;
    bool tag = false; // part of a tag: drawn as nothing, takes no room
    FontStyle style = FontStyle::Normal;
    int size = 0;     // pixels from a <size> tag; 0 for the text's own size
    Color32 color{};
};

// Reads the rich-text tags of a text: <b>, <i>, <color=#RRGGBB> or <color=#RRGGBBAA>,
// <size=n> (n from 1 to 9999) and the closings </b>, </i>, </color>, </size>, lower case.
// A tag lasts until its closing or the end of the text. A closing that does not match the
// innermost open tag, and anything else between angle brackets, is plain text.
// Without `rich` every unit is plain text. The units replace `out`, one per UTF-16 unit.
void ReadMarkup(std::u16string_view text, bool rich, FontStyle baseStyle, Color32 baseColor,
                std::vector<MarkupUnit>& out);

} // namespace Engine
