#pragma once

#include "engine/math/color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Widgets {

// A stretch of a label's text in one colour, its markup taken out.
struct LabelRun {
    std::string text;
    Color color;
};

// Reads the toolkit's colour markup: "[RRGGBB]" or "[RRGGBBAA]" (hexadecimal, either case)
// starts a colour, "[-]" goes back to the colour before it; neither is shown. An "[RRGGBB]"
// keeps the alpha of the colour it follows. Anything else in square brackets, and a "[-]"
// with no colour open, is plain text. Without `encoding` the whole text is plain.
// Runs come in text order; adjacent ones of one colour are joined.
std::vector<LabelRun> ReadLabelMarkup(std::string_view text, const Color& baseColor, bool encoding = true);

// The text as shown: the markup taken out.
std::string StripLabelMarkup(std::string_view text);

} // namespace Engine::Widgets
