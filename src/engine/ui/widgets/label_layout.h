#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/text/font_face.h"
#include "engine/text/text_generator.h"
#include "engine/ui/widgets/label_markup.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Widgets {

class WidgetFont;
struct AtlasSprite;

// A piece of a laid-out line: a stretch of glyphs in one colour, or one symbol's sprite.
// Places are in pixels from the block's top left, x to the right, y down to the piece's top.
struct LabelPiece {
    std::string text;                     // the glyphs, or the symbol's sequence
    const AtlasSprite* sprite = nullptr;  // set for a symbol
    Color color;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct LabelLine {
    int firstPiece = 0;
    int pieceCount = 0;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Breaks a label's coloured runs into lines of pieces at a size: at the text's line breaks,
// and with a width limit at the spaces before a word that would pass it (a word wider than
// the line stays whole). Glyph widths come from the engine's text generator on the font's
// face, a symbol's from its sprite scaled from the font's size to the size asked for.
class LabelLayout {
public:
    struct Settings {
        const WidgetFont* font = nullptr;
        int fontSize = 16;
        float maxWidth = 0.0f;  // 0: no limit
        float maxHeight = 0.0f; // with clamp: lines passing it are left out; 0: no limit
        bool clamp = false;
        float spacingY = 0.0f;
    };

    // False, and empty, without a font that has a usable engine font.
    bool Build(const std::vector<LabelRun>& runs, const Settings& settings);

    const std::vector<LabelLine>& lines() const { return lines_; }
    const std::vector<LabelPiece>& pieces() const { return pieces_; }
    // The widest line and the height of all lines kept.
    Vector2 size() const { return size_; }
    int fontSize() const { return fontSize_; }
    // Whether every line fit the width without a word passing it, and the lines the height.
    bool fits() const { return fits_; }
    bool hasSymbols() const { return hasSymbols_; }

    // The glyph vertices of a piece, laid out at the size: four per UTF-16 unit from the
    // piece's top left, y down as negative.
    const std::vector<UIVertex>& GlyphVertices(const LabelPiece& piece, int fontSize);

private:
    struct Word {
        std::vector<LabelPiece> pieces;
        float width = 0.0f;
        float height = 0.0f;
        bool space = false;     // a run of spaces
        bool lineBreak = false; // a "\n"
    };

    float MeasureGlyphs(std::string_view text, int fontSize);
    void SplitWords(const std::vector<LabelRun>& runs, const Settings& settings, std::vector<Word>& words);
    void AppendPiece(Word& word, LabelPiece piece);

    const WidgetFont* font_ = nullptr;
    TextGenerator generator_;
    std::vector<ShapedGlyph> shaped_;
    std::vector<LabelLine> lines_;
    std::vector<LabelPiece> pieces_;
    Vector2 size_{};
    int fontSize_ = 0;
    bool fits_ = true;
    bool hasSymbols_ = false;
};

} // namespace Engine::Widgets
