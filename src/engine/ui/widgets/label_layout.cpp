/*
 * Turns coloured runs into positioned pieces in two passes: the runs are first cut into words,
 * spaces and line breaks, then the words are packed greedily into lines, each line being closed
 * when the next word would pass the width. Build drives both passes and stores the font that the
 * measuring and splitting steps read, so they run only after it has checked that font. Vertices
 * are made later, piece by piece, with the font of the last Build.
 */
#include "engine/ui/widgets/label_layout.h"

#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/text.h"
#include "engine/ui/widgets/atlas_sprite.h"
#include "engine/ui/widgets/widget_font.h"

#include <algorithm>

namespace Engine::Widgets {
namespace {

// Lines are compared with the height limit with this much room, for sums of fractions.
constexpr float heightTolerance = 0.01f;

} // namespace

// Shapes the text on the normal face and adds up the advances, which are in the face's own units;
// size over units per em turns them into pixels. With 1000 units per em, an advance of 1500 at
// size 16 gives 24 pixels. Empty text or an unusable face measures 0.
float LabelLayout::MeasureGlyphs(std::string_view text, int fontSize)
{
    Font* engineFont = font_ ? font_->font() : nullptr;
    FontFace* face = engineFont ? engineFont->Face(FontStyle::Normal) : nullptr;
    if (!face || face->unitsPerEm() <= 0 || text.empty())
        return 0.0f;
    face->Shape(Text::ToUtf16(text), shaped_);
    std::int64_t advance = 0;
    for (const ShapedGlyph& glyph : shaped_)
        advance += glyph.xAdvance;
    return static_cast<float>(advance) * static_cast<float>(fontSize) / static_cast<float>(face->unitsPerEm());
}

// Adds a piece to the end of the word, joining it to the last one when both are glyphs of one
// colour. A sprite never joins, so each symbol keeps a piece of its own. The word's totals are
// updated first, because the joining path returns early.
void LabelLayout::AppendPiece(Word& word, LabelPiece piece)
{
    word.width += piece.width;
    word.height = std::max(word.height, piece.height);
    if (!piece.sprite && !word.pieces.empty() && !word.pieces.back().sprite && word.pieces.back().color == piece.color) {
        word.pieces.back().text += piece.text;
        word.pieces.back().width += piece.width;
        return;
    }
    word.pieces.push_back(std::move(piece));
}

// A word ends only at white space or a line break, not at a colour change: "ab" in red followed
// directly by "cd" in blue is one word of two pieces, so no line can break between them.
void LabelLayout::SplitWords(const std::vector<LabelRun>& runs, const Settings& settings, std::vector<Word>& words)
{
    const float lineHeight = font_->LineHeight(settings.fontSize);
    // Symbols grow with the text: a font of size 16 laid out at 24 scales its sprites by 1.5. The
    // lower bound of 1 keeps a font size of 0 from dividing by zero.
    const float symbolScale = static_cast<float>(settings.fontSize) / static_cast<float>(std::max(1, font_->size()));
    Word word;
    std::string glyphs;
    Color glyphColor;
    // Glyphs are collected and measured as one stretch, so spacing that depends on neighbouring
    // glyphs is part of the width.
    const auto flushGlyphs = [&] {
        if (glyphs.empty())
            return;
        const float width = MeasureGlyphs(glyphs, settings.fontSize);
        AppendPiece(word, {glyphs, nullptr, glyphColor, 0.0f, 0.0f, width, lineHeight});
        glyphs.clear();
    };
    const auto flushWord = [&] {
        flushGlyphs();
        if (!word.pieces.empty())
            words.push_back(std::move(word));
        // Moving a word out leaves its width and height as they were, so it is replaced by a fresh
        // one; otherwise the next word would start with the old size.
        word = Word{};
    };
    for (const LabelRun& run : runs) {
        const std::string_view text = run.text;
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                flushWord();
                Word lineBreak;
                lineBreak.lineBreak = true;
                words.push_back(std::move(lineBreak));
                ++i;
                continue;
            }
            // White space becomes a word without pieces, only a width. Spaces on both sides of a
            // colour change give two such words, whose widths Build adds together.
            if (c == ' ' || c == '\t') {
                flushWord();
                std::size_t end = i;
                while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
                    ++end;
                Word space;
                space.space = true;
                space.width = MeasureGlyphs(text.substr(i, end - i), settings.fontSize);
                words.push_back(std::move(space));
                i = end;
                continue;
            }
            if (const WidgetFontSymbol* symbol = font_->MatchSymbol(text.substr(i))) {
                if (const AtlasSprite* sprite = font_->SymbolSprite(*symbol)) {
                    // The glyphs before the symbol go in first, which keeps the pieces in text
                    // order.
                    flushGlyphs();
                    const float width =
                        static_cast<float>(sprite->width + sprite->paddingLeft + sprite->paddingRight) * symbolScale;
                    const float height =
                        static_cast<float>(sprite->height + sprite->paddingTop + sprite->paddingBottom) * symbolScale;
                    AppendPiece(word, {symbol->sequence, sprite, run.color, 0.0f, 0.0f, width, height});
                    hasSymbols_ = true;
                    i += symbol->sequence.size();
                    continue;
                }
                // Without its sprite the sequence shows as it is written.
            }
            if (!glyphs.empty() && !(glyphColor == run.color))
                flushGlyphs();
            glyphColor = run.color;
            glyphs.push_back(c);
            ++i;
        }
        flushGlyphs(); // the next run has another colour
    }
    // The last word has no space or line break after it to close it.
    flushWord();
}

// Lays the words out from the top down. A line past the height or a word past the width clears
// fits_, but only clamping leaves anything out.
bool LabelLayout::Build(const std::vector<LabelRun>& runs, const Settings& settings)
{
    // Everything is reset before the font is checked, so a failed build leaves no lines of an
    // earlier text behind.
    lines_.clear();
    pieces_.clear();
    size_ = {};
    fits_ = true;
    hasSymbols_ = false;
    font_ = settings.font;
    fontSize_ = std::max(1, settings.fontSize);
    if (!font_ || !font_->font() || !font_->font()->Face(FontStyle::Normal))
        return false;
    Settings at = settings;
    at.fontSize = fontSize_;

    std::vector<Word> words;
    SplitWords(runs, at, words);

    const float fontLine = font_->LineHeight(fontSize_);
    float top = 0.0f;
    LabelLine line;
    float x = 0.0f;
    float pendingSpace = 0.0f;
    bool stopped = false;
    // Closes the current line: its pieces run from firstPiece to the end of pieces_. The font's
    // line height is the least a line can have, so an empty line still takes up room.
    const auto finishLine = [&] {
        line.pieceCount = static_cast<int>(pieces_.size()) - line.firstPiece;
        line.height = std::max(line.height, fontLine);
        line.width = x;
        line.top = top;
        const bool passes = settings.maxHeight > 0.0f && top + line.height > settings.maxHeight + heightTolerance;
        if (passes) {
            fits_ = false;
            if (settings.clamp) {
                // The line's pieces are already in pieces_, so they are taken out again to match
                // lines_, which never gets this line. This can happen to the first line too,
                // leaving an empty layout.
                pieces_.resize(static_cast<std::size_t>(line.firstPiece));
                stopped = true;
                return;
            }
        }
        for (int i = line.firstPiece; i < line.firstPiece + line.pieceCount; ++i) {
            LabelPiece& piece = pieces_[static_cast<std::size_t>(i)];
            // Centres each piece in its line: beside a symbol 30 high, glyphs 20 high start 5
            // below the line's top.
            piece.y = top + (line.height - piece.height) * 0.5f;
        }
        lines_.push_back(line);
        size_.x = std::max(size_.x, line.width);
        top += line.height + settings.spacingY;
        line = LabelLine{};
        line.firstPiece = static_cast<int>(pieces_.size());
        x = 0.0f;
        pendingSpace = 0.0f;
    };
    for (const Word& word : words) {
        if (stopped)
            break;
        if (word.lineBreak) {
            finishLine();
            continue;
        }
        if (word.space) {
            // Spaces are held back until a word follows. At the end of a line they are dropped and
            // do not count in its width, which keeps centred and right-aligned lines true.
            pendingSpace += word.width;
            continue;
        }
        const bool lineHasContent = line.firstPiece < static_cast<int>(pieces_.size());
        // With a limit of 100, x at 60 and a space of 5, a word of 40 reaches 105 and wraps, while
        // one of 35 reaches exactly 100 and stays. Without content on the line there is no wrap,
        // as it would only leave an empty line above a word that is too wide.
        if (settings.maxWidth > 0.0f && lineHasContent && x + pendingSpace + word.width > settings.maxWidth) {
            finishLine();
            if (stopped)
                break;
        } else {
            // Spaces at the start of the text or after a line break indent the word; those at a
            // wrap are skipped.
            x += pendingSpace;
        }
        pendingSpace = 0.0f;
        if (settings.maxWidth > 0.0f && word.width > settings.maxWidth)
            fits_ = false;
        for (LabelPiece piece : word.pieces) {
            piece.x = x;
            x += piece.width;
            pieces_.push_back(std::move(piece));
        }
        line.height = std::max(line.height, word.height);
    }
    // Closes the line still open, even an empty one: "a\n" gives two lines, and an empty text
    // gives one of the font's line height.
    if (!stopped)
        finishLine();
    // The height of the lines kept, without the spacing after the last.
    size_.y = lines_.empty() ? 0.0f : lines_.back().top + lines_.back().height;
    return true;
}

// The vertices belong to generator_, which the next call fills again, so they have to be used
// before another piece is asked for.
const std::vector<UIVertex>& LabelLayout::GlyphVertices(const LabelPiece& piece, int fontSize)
{
    TextGenerationSettings settings;
    settings.font = Handle<Font>(font_ ? font_->font() : nullptr);
    settings.fontSize = std::max(1, fontSize);
    // Markup was read before the layout, so brackets still in the text are meant to show. Wrapping
    // and cutting are off for a like reason: the lines are already decided.
    settings.richText = false;
    settings.textAnchor = TextAnchor::UpperLeft;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.generationExtents = {std::max(1.0f, piece.width), std::max(1.0f, piece.height)};
    settings.pivot = {0.0f, 1.0f};
    generator_.Populate(piece.text, settings);
    return generator_.verts();
}

} // namespace Engine::Widgets
