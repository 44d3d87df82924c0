/*
 * Lays marked-up text out into lines of pieces and draws them as glyph and symbol quads. Setters
 * that affect the layout only mark it stale; layout() rebuilds it when it is next needed or when
 * the widget's size has changed. Depending on the overflow mode, a rebuild may resize the widget
 * or try smaller fonts. OnFill then places the finished pieces by pivot and alignment. The label
 * also follows its font, so that a change there makes the layout stale too.
 */
#include "engine/ui/widgets/label.h"

#include "engine/core/log.h"
#include "engine/ui/widgets/atlas_sprite.h"
#include "engine/ui/widgets/atlas_texture_rect.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::Widgets {
namespace {

// The small allowance absorbs rounding noise: 20.0004 becomes 20, not 21, while 20.2 still becomes
// 21. The result is at least 1.
int CeilPixels(float size) { return std::max(1, static_cast<int>(std::ceil(size - 0.001f))); }

} // namespace

void Label::SetText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    Invalidate();
}

void Label::SetFont(WidgetFont* font)
{
    if (font == font_.Get())
        return;
    // The old font is let go before the handle changes, and the new one is followed after, as
    // Follow reads font_.
    Unfollow();
    font_ = font;
    Follow();
    Invalidate();
}

const WidgetFont* Label::drawingFont() const
{
    // Resolved at each call and not stored, so a changed replacement is picked up by the next
    // layout or fill.
    const WidgetFont* font = font_.Get();
    return font ? font->finalFont() : nullptr;
}

void Label::SetFontSize(int size)
{
    if (size < 0) {
        Log::Warning("Label '" + name() + "' got the font size " + std::to_string(size) + "; the font's size is used",
                     this);
        size = 0;
    }
    if (size == fontSize_)
        return;
    fontSize_ = size;
    Invalidate();
}

// The size of the last layout built, which ShrinkContent may have made smaller than the size asked
// for.
int Label::finalFontSize() const { return layout_.fontSize(); }

void Label::SetAlignment(LabelAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    // Alignment is applied in OnFill and not in the layout, so a redraw is enough and the laid-out
    // lines are kept.
    MarkAsChanged();
}

void Label::SetOverflow(LabelOverflow overflow)
{
    if (overflow == overflow_)
        return;
    overflow_ = overflow;
    Invalidate();
}

void Label::SetSupportEncoding(bool encoding)
{
    if (encoding == encoding_)
        return;
    encoding_ = encoding;
    Invalidate();
}

void Label::SetSpacingY(int spacing)
{
    if (spacing == spacingY_)
        return;
    spacingY_ = spacing;
    Invalidate();
}

std::string Label::processedText() const
{
    std::string out;
    // Only the text of the runs is kept, so the colour passed in has no effect here.
    for (const LabelRun& run : ReadLabelMarkup(text_, Color::white, encoding_))
        out += run.text;
    return out;
}

Vector2 Label::printedSize() { return layout().size(); }

const LabelLayout& Label::layout()
{
    // The size is compared as well as the flag, so a widget resized from outside is laid out again
    // without a call to Invalidate.
    if (stale_ || laidWidth_ != width() || laidHeight_ != height())
        Relayout();
    return layout_;
}

void Label::Relayout()
{
    stale_ = false;
    const std::vector<LabelRun> runs = ReadLabelMarkup(text_, Color::white, encoding_);
    const WidgetFont* font = drawingFont();
    LabelLayout::Settings settings;
    settings.font = font;
    // A size of 0 stands for the font's own; without a font it is 1.
    settings.fontSize = fontSize_ > 0 ? fontSize_ : (font ? font->size() : 1);
    settings.spacingY = static_cast<float>(spacingY_);
    const float w = static_cast<float>(width());
    const float h = static_cast<float>(height());
    switch (overflow_) {
    case LabelOverflow::ResizeFreely:
        layout_.Build(runs, settings);
        // Without text or a font the widget keeps its size instead of taking that of an empty
        // block.
        if (!text_.empty() && font) {
            SetWidth(CeilPixels(layout_.size().x));
            SetHeight(CeilPixels(layout_.size().y));
        }
        break;
    case LabelOverflow::ResizeHeight:
        // Only the width is limited: lines wrap inside it and the height follows from them.
        settings.maxWidth = w;
        layout_.Build(runs, settings);
        if (!text_.empty() && font)
            SetHeight(CeilPixels(layout_.size().y));
        break;
    case LabelOverflow::ClampContent:
        settings.maxWidth = w;
        settings.maxHeight = h;
        settings.clamp = true;
        layout_.Build(runs, settings);
        break;
    case LabelOverflow::ShrinkContent: {
        settings.maxWidth = w;
        settings.maxHeight = h;
        // The largest size that fits, the smallest when none does; what still passes the
        // rectangle at the smallest is left out.
        for (int size = settings.fontSize; size >= 1; --size) {
            settings.fontSize = size;
            // Each try is a full build, one size smaller than the last: from 20, if 20 and 19 are
            // too large and 18 fits, it stops at 18. A build that returns false also ends the
            // search.
            if (!layout_.Build(runs, settings) || layout_.fits())
                break;
        }
        if (!layout_.fits()) {
            settings.clamp = true;
            layout_.Build(runs, settings);
        }
        break;
    }
    }
    // Recorded after any resizing above; the earlier size would make the next layout() call
    // rebuild for the label's own change.
    laidWidth_ = width();
    laidHeight_ = height();
}

void Label::Invalidate()
{
    stale_ = true;
    MarkAsChanged();
}

Texture* Label::mainTexture() const
{
    const WidgetFont* font = drawingFont();
    const Atlas* atlas = font ? font->drawingAtlas() : nullptr;
    // The atlas texture is needed only for symbols, so a label of plain glyphs answers null.
    if (!atlas || !layout_.hasSymbols())
        return nullptr;
    return atlas->texture.Get();
}

void Label::OnFill(VertexHelper& geometry)
{
    // Must come before the rectangle is read, because a rebuild can resize the widget. The result
    // is used through layout_ below.
    layout();
    const WidgetFont* font = drawingFont();
    if (!font)
        return;
    const Rect rect = localRect();
    const Vector2 pivot = pivotOffset();
    const float blockHeight = layout_.size().y;
    // The pivot also sets the vertical placement: 1 puts the block at the top, 0 at the bottom.
    // With yMin -50, height 100, pivot 0.5 and a block of 40, the top is -50 + 50 + 20 = 20, so
    // the block spans 20 to -20.
    const float blockTop = rect.yMin() + pivot.y * rect.height + (1.0f - pivot.y) * blockHeight;
    const Texture* texture = font->drawingAtlas() ? font->drawingAtlas()->texture.Get() : nullptr;
    // Padding is in atlas pixels and shrinks with the text: font size 10 on a font of size 20
    // gives 0.5, so a padding of 4 takes 2 units. The lower bound of 1 prevents a division by
    // zero.
    const float symbolScale = static_cast<float>(layout_.fontSize()) / static_cast<float>(std::max(1, font->size()));

    for (const LabelLine& line : layout_.lines()) {
        float left = rect.xMin();
        // Each line is shifted by its own width: a line of 60 in a rectangle of 100 starts 20 in
        // when centred and 40 in when right-aligned. Left alignment needs no shift.
        if (alignment_ == LabelAlignment::Center)
            left += (rect.width - line.width) * 0.5f;
        else if (alignment_ == LabelAlignment::Right)
            left += rect.width - line.width;
        for (int i = line.firstPiece; i < line.firstPiece + line.pieceCount; ++i) {
            const LabelPiece& piece = layout_.pieces()[static_cast<std::size_t>(i)];
            const Color32 color(piece.color);
            const float x = left + piece.x;
            // Piece offsets count downwards from the top of the block, while the mesh's y grows
            // upwards.
            const float top = blockTop - piece.y;
            if (const AtlasSprite* sprite = piece.sprite) {
                // The sprite's own pixels, inside its padding.
                const float x0 = x + static_cast<float>(sprite->paddingLeft) * symbolScale;
                const float x1 = x + piece.width - static_cast<float>(sprite->paddingRight) * symbolScale;
                const float y1 = top - static_cast<float>(sprite->paddingTop) * symbolScale;
                const float y0 = top - piece.height + static_cast<float>(sprite->paddingBottom) * symbolScale;
                const Vector4 uv = TextureUV(*sprite, texture);
                const float u0 = uv.x;
                const float v0 = uv.y;
                const float u1 = uv.z;
                const float v1 = uv.w;
                // The corners run lower left, upper left, upper right, lower right, each with the
                // matching texture corner.
                geometry.AddUIVertexQuad({UIVertex{{x0, y0, 0.0f}, color, {u0, v0}},
                                          UIVertex{{x0, y1, 0.0f}, color, {u0, v1}},
                                          UIVertex{{x1, y1, 0.0f}, color, {u1, v1}},
                                          UIVertex{{x1, y0, 0.0f}, color, {u1, v0}}});
                continue;
            }
            const std::vector<UIVertex>& verts = layout_.GlyphVertices(i);
            for (std::size_t q = 0; q + 3 < verts.size(); q += 4) {
                // Blanks and tags come as four vertices on one point: nothing to draw.
                if (verts[q].position == verts[q + 2].position)
                    continue;
                // A copy is moved and coloured, because the layout's own vertices are const and
                // serve later fills, perhaps at another position.
                std::array<UIVertex, 4> quad{verts[q], verts[q + 1], verts[q + 2], verts[q + 3]};
                for (UIVertex& vertex : quad) {
                    vertex.position.x += x;
                    vertex.position.y += top;
                    vertex.color = color;
                }
                geometry.AddUIVertexQuad(quad);
            }
        }
    }
}

void Label::Follow()
{
    // The handler holds a handle instead of a bare pointer, so a call that comes after the label
    // is destroyed finds null and does nothing.
    follower_.Follow(font_.Get(), [self = Handle<Label>(this)] {
        if (Label* label = self.Get())
            label->OnFontChanged();
    });
}

void Label::Unfollow() { follower_.Unfollow(); }

void Label::OnFontChanged()
{
    // The font is followed anew on each change before the text is marked for a new layout.
    Follow();
    Invalidate();
}

// A font already held when the label wakes is followed from here, without passing through SetFont.
void Label::Awake() { Follow(); }

void Label::OnDestroy()
{
    Unfollow();
    Widget::OnDestroy();
}

} // namespace Engine::Widgets
