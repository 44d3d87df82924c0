#pragma once

#include "engine/math/rect.h"
#include "engine/text/font_face.h"
#include "engine/text/text_generator_markup.h"
#include "engine/text/text_generator_settings.h"
#include "engine/ui/ui_vertex.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

// A line of a laid-out text: the index (UTF-16 units) of its first unit, its height, and
// the y of its top in the rectangle's local space.
struct UILineInfo {
    int startCharIdx = 0;
    float height = 0.0f;
    float topY = 0.0f;

    friend bool operator==(const UILineInfo&, const UILineInfo&) = default;
};

// Lays out a text in a rectangle on a font's real metrics, the canvas text's mesh.
//
// The mesh holds exactly four vertices for each UTF-16 unit of the displayed text, in text
// order, tags included, so that a unit's vertices start at 4 × its index: a glyph's quad runs
// top left, top right, bottom right, bottom left; tags, white space, line breaks and the
// second unit of a surrogate pair give four vertices at the pen position on the baseline.
// Units on lines left out by vertical truncation give none. Positions are in the
// rectangle's local space, y up, with the pivot at the origin. Texture coordinates are zero
// until glyph bitmaps are drawn.
//
// A missing font, or a face file that is missing or does not load, gives an empty text of
// zero size (the font logs the file once).
class TextGenerator {
public:
    // Lays out the text (UTF-8). False when there is no usable font; the result is then empty.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& verts() const { return verts_; }
    int vertexCount() const { return static_cast<int>(verts_.size()); }
    const std::vector<UILineInfo>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The size the text was laid out at: the best-fit size when best fit is on, else the
    // settings' size.
    int fontSizeUsedForBestFit() const { return fontSizeUsed_; }
    // The rectangle the text was laid out in.
    const Rect& rectExtents() const { return rect_; }

    // The width of the widest line without wrapping, at the settings' size.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // The height of all lines, wrapped as the settings say in their width, at the settings'
    // size and without truncation.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    // A unit of the text with its shaping; advances and offsets in font units.
    struct Unit {
        FontFace* face = nullptr;
        std::uint32_t glyph = 0;
        bool hasGlyph = false;
        bool blank = false; // white space or a line break: no ink
        std::int32_t advance = 0;
        std::int32_t xOffset = 0;
        std::int32_t yOffset = 0;
    };
    struct Line {
        int start = 0;
        int end = 0;       // one past its last unit
        float width = 0.0f; // to the end of its last inked unit
        float ascent = 0.0f;
        float descent = 0.0f;
        float height = 0.0f;
    };
    struct Layout {
        std::vector<Line> lines;
        bool brokeWord = false; // a word was cut because it is wider than a line
        float width = 0.0f;     // of the widest line
    };

    // Reads the markup and shapes the text; false when the font or a face it needs is missing.
    bool Prepare(std::string_view text, const TextGenerationSettings& settings);
    int SizeOf(std::size_t unit, int baseSize) const;
    void Break(int baseSize, bool wrap, float maxWidth, Layout& layout) const;
    void Measure(Line& line, int baseSize) const;
    // From the top of the first line to the bottom of line `count` - 1.
    float BlockHeight(const std::vector<Line>& lines, std::size_t count, float lineSpacing) const;
    void Emit(const Layout& layout, int baseSize, const TextGenerationSettings& settings);
    void Clear();

    std::u16string text_;
    std::vector<MarkupUnit> markup_;
    std::vector<Unit> units_;
    std::u16string run_;
    std::vector<int> runUnits_;
    std::vector<ShapedGlyph> glyphs_;
    FontFace* baseFace_ = nullptr;
    Layout layout_;

    std::vector<UIVertex> verts_;
    std::vector<UILineInfo> lines_;
    int fontSizeUsed_ = 0;
    Rect rect_{};
    bool warnedNoFont_ = false; // bad settings are told once per generator
    bool warnedSize_ = false;
};

} // namespace Engine
