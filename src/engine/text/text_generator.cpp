/*
 * Turns marked-up text into vertex quads in three steps: Prepare reads the markup, picks faces and
 * shapes runs in font units; Break scales the advances to a size and cuts lines; Emit places those
 * lines in the rectangle. Only Prepare depends on shaping, so best fit can try many sizes by
 * repeating Break alone. The steps share markup_ and units_, two arrays with one entry per UTF-16
 * unit and the same index, so Prepare must succeed before the others run. The preferred-size
 * queries use the same first two steps but a layout of their own, which leaves the last populated
 * mesh and lines in place.
 */
#include "engine/text/text_generator.h"

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/text.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Room for rounding when a line or a block is compared with the rectangle.
constexpr float fitTolerance = 0.001f;
constexpr int largestSize = 9999;

int LimitSize(int size) { return std::clamp(size, 1, largestSize); }

// Written as >= so that NaN fails the test and becomes 0 as well.
float NonNegative(float value) { return value >= 0.0f ? value : 0.0f; }

bool IsLineBreak(char16_t c) { return c == u'\n'; }

// Infinity or NaN would spread into every later baseline, so such a spacing counts as 1.
float LineSpacing(const TextGenerationSettings& settings)
{
    return std::isfinite(settings.lineSpacing) ? settings.lineSpacing : 1.0f;
}

// Column and row rely on the anchors being numbered row by row, three to a row, from the top left:
// value 5 gives column 2 (right) and row 1 (middle).
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

} // namespace

// Runs before anything in Populate can fail, so an early return leaves an empty result and not the
// previous text's. The warning flags are kept on purpose, as they hold for the generator's
// lifetime.
void TextGenerator::Clear()
{
    verts_.clear();
    lines_.clear();
    layout_.lines.clear();
    layout_.width = 0.0f;
    layout_.brokeWord = false;
}

bool TextGenerator::Prepare(std::string_view text, const TextGenerationSettings& settings)
{
    Font* font = settings.font.Get();
    if (!font) {
        if (!warnedNoFont_)
            Log::Warning("TextGenerator: the text has no font; it stays empty");
        warnedNoFont_ = true;
        return false;
    }
    baseFace_ = font->Face(settings.fontStyle);
    if (!baseFace_)
        return false;

    text_ = Text::ToUtf16(text);
    ReadMarkup(text_, settings.richText, settings.fontStyle, Color32(settings.color), markup_);
    // Assigning fresh units clears the sums and glyph flags of the previous text; the advances
    // below are added up from zero.
    units_.assign(markup_.size(), Unit{});
    // One slot for each combination of the two style bits, so the font is asked once per style and
    // not once per character.
    FontFace* faces[4] = {};
    bool asked[4] = {};
    for (std::size_t i = 0; i < markup_.size(); ++i) {
        const char16_t c = markup_[i].character;
        units_[i].blank = !markup_[i].tag && (IsLineBreak(c) || Text::IsWhiteSpace(c));
        // Tag units keep a null face, so later code has to test for a tag before it reads
        // unit.face.
        if (markup_[i].tag)
            continue;
        const auto style = static_cast<std::size_t>(markup_[i].style) & 3u;
        if (!asked[style]) {
            faces[style] = font->Face(markup_[i].style);
            asked[style] = true;
        }
        // Line breaks get a face as well, because Break and Measure read it for them. One missing
        // face fails the whole text.
        if (!(units_[i].face = faces[style]))
            return false;
    }

    // Runs of one face and size, without tags and line breaks, are shaped as a whole, so
    // kerning applies across colour changes. Shaping is in font units: the sizes only scale.
    std::size_t i = 0;
    while (i < units_.size()) {
        if (markup_[i].tag || IsLineBreak(markup_[i].character)) {
            ++i;
            continue;
        }
        FontFace* face = units_[i].face;
        const int size = markup_[i].size;
        run_.clear();
        runUnits_.clear();
        std::size_t j = i;
        for (; j < units_.size(); ++j) {
            // A newline inside a tag is part of the tag and does not end the run.
            if (IsLineBreak(markup_[j].character) && !markup_[j].tag)
                break;
            if (markup_[j].tag)
                continue;
            if (units_[j].face != face || markup_[j].size != size)
                break;
            run_.push_back(markup_[j].character);
            // Maps a place in the run back to its unit. For "A", a tag of three units and "V", the
            // run is "AV" and the map is 0, 4, so a glyph of cluster 1 belongs to unit 4.
            runUnits_.push_back(static_cast<int>(j));
        }
        face->Shape(run_, glyphs_);
        for (const ShapedGlyph& glyph : glyphs_) {
            if (glyph.cluster >= runUnits_.size())
                continue;
            Unit& unit = units_[static_cast<std::size_t>(runUnits_[glyph.cluster])];
            // A cluster may yield several glyphs: their advances add up, but only the first is
            // kept for drawing. A unit that no cluster points to, such as the later letters of a
            // ligature, keeps advance 0 and no glyph.
            unit.advance += glyph.xAdvance;
            if (!unit.hasGlyph) {
                unit.hasGlyph = true;
                unit.glyph = glyph.glyph;
                unit.xOffset = glyph.xOffset;
                unit.yOffset = glyph.yOffset;
            }
        }
        // Unit i itself always enters the run, so j lies beyond i and the loop moves on.
        i = j;
    }
    return true;
}

int TextGenerator::SizeOf(std::size_t unit, int baseSize) const
{
    // A markup size of 0 or less means that no size was set and the base size applies.
    return markup_[unit].size > 0 ? markup_[unit].size : baseSize;
}

// Takes the largest ascent, descent and line height separately, so one large character raises the
// whole line. With 1000 units per em, an ascender of 800 at size 20 gives an ascent of 16.
void TextGenerator::Measure(Line& line, int baseSize) const
{
    bool any = false;
    for (int i = line.start; i < line.end; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (markup_[index].tag)
            continue;
        const FontFace& face = *units_[index].face;
        const float scale = static_cast<float>(SizeOf(index, baseSize)) / static_cast<float>(face.unitsPerEm());
        line.ascent = std::max(line.ascent, static_cast<float>(face.ascender()) * scale);
        line.descent = std::max(line.descent, static_cast<float>(face.descender()) * scale);
        line.height = std::max(line.height, static_cast<float>(face.lineHeight()) * scale);
        any = true;
    }
    // A line without characters, such as the empty one after a final line break, still needs a
    // height and takes it from the base face.
    if (!any) {
        const float scale = static_cast<float>(baseSize) / static_cast<float>(baseFace_->unitsPerEm());
        line.ascent = static_cast<float>(baseFace_->ascender()) * scale;
        line.descent = static_cast<float>(baseFace_->descender()) * scale;
        line.height = static_cast<float>(baseFace_->lineHeight()) * scale;
    }
}

// Fills lines greedily in one pass. The pen counts every advance, while ink stops at the last
// visible unit, so trailing white space does not widen a line. The values saved at the last white
// space let a line be ended there after the loop has already gone past it.
void TextGenerator::Break(int baseSize, bool wrap, float maxWidth, Layout& layout) const
{
    layout.lines.clear();
    layout.brokeWord = false;
    layout.width = 0.0f;
    const int count = static_cast<int>(units_.size());
    Line line;
    float pen = 0.0f;        // from the line's start
    float ink = 0.0f;        // to the end of the last inked unit
    int breakAt = -1;        // where the line may end: after white space
    float penAtBreak = 0.0f;
    float inkAtBreak = 0.0f;
    int inkedSinceBreak = 0; // inked units after the break, or on the line without one
    // The next line starts where this one ends, so the lines cover all units without gaps, tags
    // included.
    const auto endLine = [&](int end, float width) {
        line.end = end;
        line.width = width;
        Measure(line, baseSize);
        layout.width = std::max(layout.width, width);
        layout.lines.push_back(line);
        line = Line{};
        line.start = end;
    };
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (markup_[index].tag)
            continue;
        const Unit& unit = units_[index];
        const float advance = static_cast<float>(unit.advance) * static_cast<float>(SizeOf(index, baseSize)) /
                              static_cast<float>(unit.face->unitsPerEm());
        if (IsLineBreak(markup_[index].character)) {
            // The line break belongs to the line it ends, so that its vertices are emitted there.
            endLine(i + 1, ink);
            pen = ink = 0.0f;
            breakAt = -1;
            inkedSinceBreak = 0;
            continue;
        }
        // White space is not tested against the width: it may hang over the edge, and it moves the
        // possible break to just after itself.
        if (unit.blank) {
            pen += advance;
            breakAt = i + 1;
            penAtBreak = pen;
            inkAtBreak = ink;
            inkedSinceBreak = 0;
            continue;
        }
        if (wrap && pen + advance > maxWidth + fitTolerance) {
            if (breakAt > line.start) {
                // The part of the word after the break moves to the new line. With advances of 10
                // and a width of 50, "aaa bbb" overflows at the second "b": the pen is 50 and was
                // 40 at the break, so the first line ends with width 30 and the new one starts
                // with 10 carried over.
                const float carried = pen - penAtBreak;
                endLine(breakAt, inkAtBreak);
                pen = carried;
                ink = inkedSinceBreak > 0 ? ink - penAtBreak : 0.0f;
                breakAt = -1;
            } else if (inkedSinceBreak > 0 || ink > 0.0f) {
                // A word wider than the line is cut before this character.
                endLine(i, ink);
                // Tells the best-fit search that this size is too large. A first character wider
                // than the line reaches neither branch and is placed anyway, so no empty line is
                // cut off before it.
                layout.brokeWord = true;
                pen = ink = 0.0f;
                breakAt = -1;
                inkedSinceBreak = 0;
            }
        }
        pen += advance;
        ink = pen;
        ++inkedSinceBreak;
    }
    // The last line; after a final line break it is an empty one.
    if (count > 0)
        endLine(count, ink);
}

// The first line counts with its ascent, each later one with its own height times the spacing, and
// the last adds its descent. Two lines with ascent 16, height 24 and descent 4 at spacing 1 give
// 16 + 24 + 4 = 44.
float TextGenerator::BlockHeight(const std::vector<Line>& lines, std::size_t count, float lineSpacing) const
{
    if (count == 0)
        return 0.0f;
    float baseline = -lines[0].ascent;
    for (std::size_t k = 1; k < count; ++k)
        baseline -= lines[k].height * lineSpacing;
    return -baseline + lines[count - 1].descent;
}

void TextGenerator::Emit(const Layout& layout, int baseSize, const TextGenerationSettings& settings)
{
    const float width = NonNegative(settings.generationExtents.x);
    const float height = NonNegative(settings.generationExtents.y);
    const float spacing = LineSpacing(settings);

    // Truncation drops whole lines from the end until the rest fits; in a rectangle lower than the
    // first line none is left.
    std::size_t kept = layout.lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate)
        while (kept > 0 && BlockHeight(layout.lines, kept, spacing) > height + fitTolerance)
            --kept;

    const float left = rect_.xMin();
    const float top = rect_.yMax();
    const float blockHeight = BlockHeight(layout.lines, kept, spacing);
    const int row = Row(settings.textAnchor);
    // With y up, the middle row moves the block down by half the free height: 100 high with a
    // block of 44 starts 28 below the top. A block taller than the rectangle makes the difference
    // negative and sticks out equally above and below.
    const float blockTop = row == 0 ? top : row == 1 ? top - (height - blockHeight) * 0.5f : rect_.yMin() + blockHeight;
    const int column = Column(settings.textAnchor);

    float baseline = blockTop;
    for (std::size_t k = 0; k < kept; ++k) {
        const Line& line = layout.lines[k];
        // Has to step exactly as BlockHeight does, or truncation and vertical alignment would no
        // longer match the drawn lines.
        baseline -= k == 0 ? line.ascent : line.height * spacing;
        lines_.push_back({line.start, line.height, baseline + line.ascent});
        // The line's width ends at its last ink, so trailing white space does not shift centred or
        // right-aligned text.
        float pen = column == 0 ? left : column == 1 ? left + (width - line.width) * 0.5f : left + width - line.width;
        for (int i = line.start; i < line.end; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const MarkupUnit& mark = markup_[index];
            const Unit& unit = units_[index];
            const Color32 color = mark.color;
            if (mark.tag) {
                // Four equal corners make an invisible quad that keeps the count at four per unit.
                for (int corner = 0; corner < 4; ++corner)
                    verts_.push_back({{pen, baseline, 0.0f}, color, {}});
                continue;
            }
            const int size = SizeOf(index, baseSize);
            const float scale = static_cast<float>(size) / static_cast<float>(unit.face->unitsPerEm());
            if (unit.blank || !unit.hasGlyph) {
                for (int corner = 0; corner < 4; ++corner)
                    verts_.push_back({{pen, baseline, 0.0f}, color, {}});
            } else {
                const GlyphBox& box = unit.face->Box(unit.glyph, size);
                // The glyph's offsets are in font units and need the scale; the box was requested
                // for this size and is added as it is.
                const float x0 = pen + static_cast<float>(unit.xOffset) * scale + box.left;
                const float y0 = baseline + static_cast<float>(unit.yOffset) * scale + box.top;
                const float x1 = x0 + box.width;
                const float y1 = y0 - box.height;
                verts_.push_back({{x0, y0, 0.0f}, color, {}});
                verts_.push_back({{x1, y0, 0.0f}, color, {}});
                verts_.push_back({{x1, y1, 0.0f}, color, {}});
                verts_.push_back({{x0, y1, 0.0f}, color, {}});
            }
            // Blank units and those without a glyph move the pen too.
            pen += static_cast<float>(unit.advance) * scale;
        }
    }
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings)
{
    Clear();
    const float width = NonNegative(settings.generationExtents.x);
    const float height = NonNegative(settings.generationExtents.y);
    // Puts the pivot at the origin: an area of 200 by 100 with pivot (0.5, 0.5) starts at (-100,
    // -50).
    rect_ = Rect(-settings.pivot.x * width, -settings.pivot.y * height, width, height);
    fontSizeUsed_ = LimitSize(settings.fontSize);
    // Both size warnings share one flag, so a generator logs at most one of them.
    if (fontSizeUsed_ != settings.fontSize && !warnedSize_) {
        Log::Warning("TextGenerator: the font size " + std::to_string(settings.fontSize) + " is outside 1 to " +
                     std::to_string(largestSize) + "; " + std::to_string(fontSizeUsed_) + " is used");
        warnedSize_ = true;
    }
    if (!Prepare(text, settings))
        return false;

    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // The size that layout_ currently holds; it spares a second Break when the search has already
    // laid out the chosen size.
    int laidOutSize = 0;
    if (settings.resizeTextForBestFit) {
        const int smallest = LimitSize(settings.resizeTextMinSize);
        int largest = LimitSize(settings.resizeTextMaxSize);
        if (largest < smallest && !warnedSize_) {
            warnedSize_ = true;
            Log::Warning("TextGenerator: the best-fit maximum size " + std::to_string(settings.resizeTextMaxSize) +
                         " is below the minimum " + std::to_string(settings.resizeTextMinSize) +
                         "; the minimum is used");
        }
        largest = std::max(largest, smallest);
        const float spacing = LineSpacing(settings);
        // The largest size at which no word is cut and every line fits; else the smallest.
        fontSizeUsed_ = smallest;
        // The smallest size is the fallback and is not tested. With limits 10 and 12, sizes 12 and
        // 11 are tried; if both fail, 10 is used and laid out after the loop.
        for (int size = largest; size > smallest; --size) {
            Break(size, wrap, width, layout_);
            laidOutSize = size;
            // The width test matters mostly without wrapping, where no word is ever cut and a long
            // line simply runs on.
            if (!layout_.brokeWord && layout_.width <= width + fitTolerance &&
                BlockHeight(layout_.lines, layout_.lines.size(), spacing) <= height + fitTolerance) {
                fontSizeUsed_ = size;
                break;
            }
        }
    }
    if (laidOutSize != fontSizeUsed_)
        Break(fontSizeUsed_, wrap, width, layout_);
    Emit(layout_, fontSizeUsed_, settings);
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings)
{
    if (!Prepare(text, settings))
        return 0.0f;
    Layout layout;
    // Without wrapping the width argument is not read, so 0 does no harm. Best fit is ignored here
    // and in the height query.
    Break(LimitSize(settings.fontSize), false, 0.0f, layout);
    return layout.width;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings)
{
    if (!Prepare(text, settings))
        return 0.0f;
    Layout layout;
    // Uses the same wrapping and limited font size as Populate without best fit, so both arrive at
    // the same lines.
    Break(LimitSize(settings.fontSize), settings.horizontalOverflow == HorizontalWrapMode::Wrap,
          NonNegative(settings.generationExtents.x), layout);
    const float spacing = LineSpacing(settings);
    return BlockHeight(layout.lines, layout.lines.size(), spacing);
}

} // namespace Engine
