#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/widgets/label_layout.h"
#include "engine/ui/widgets/replacement_chain.h"
#include "engine/ui/widgets/widget.h"
#include "engine/ui/widgets/widget_font.h"

#include <rttr/registration_friend>

#include <string>
#include <vector>

namespace Engine::Widgets {

enum class LabelAlignment { Left, Center, Right };

// What a label does with a text that does not fit its rectangle. Shrink: a smaller size
// down to the point where it fits (at least 1). Clamp: the lines below the rectangle are
// left out. ResizeFreely: the rectangle takes the text's size, lines broken only where the
// text breaks them. ResizeHeight: the width stays, the height takes the wrapped lines'.
enum class LabelOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

// A widget showing a text in its font, laid out in its rectangle: lines from the top down,
// each aligned within the width, the block placed by the pivot's row. The text is kept
// exactly as set; its colour markup colours the text and is not shown, and the font's
// symbols ("{COIN}") show as their sprites. Glyphs are measured on the engine font's real
// metrics, through the engine's text generator.
class Label : public Widget {
    RTTR_ENABLE(Widget)
    RTTR_REGISTRATION_FRIEND
public:
    const std::string& text() const { return text_; }
    void SetText(const std::string& text);

    // The font as set; a replacement of it measures and draws in its place.
    WidgetFont* font() const { return font_.Get(); }
    void SetFont(WidgetFont* font);
    // The font that measures and draws: the set font's final replacement.
    const WidgetFont* drawingFont() const;

    // 0 uses the font's size.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    // The size after shrinking, as last laid out.
    int finalFontSize() const;

    LabelAlignment alignment() const { return alignment_; }
    void SetAlignment(LabelAlignment alignment);
    LabelOverflow overflow() const { return overflow_; }
    void SetOverflow(LabelOverflow overflow);
    // Whether colour markup is read; without it the brackets show.
    bool supportEncoding() const { return encoding_; }
    void SetSupportEncoding(bool encoding);
    // Pixels between lines, added to the font's line height.
    int spacingY() const { return spacingY_; }
    void SetSpacingY(int spacing);

    // The text as shown, without its markup (symbols still as their sequences).
    std::string processedText() const;
    // The size of the text as printed in the rectangle: the widest line and the lines'
    // height, at the final size and without markup.
    Vector2 printedSize();
    // The layout, brought up to date.
    const LabelLayout& layout();

    // The symbols' atlas texture when the text shows a symbol; the glyphs carry no texture.
    Texture* mainTexture() const override;

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnFill(VertexHelper& geometry) override;

private:
    // Hooks the set font and each replacement down its chain, whose changes all reach the
    // drawing font; hooked again on each change, as a replacement may have changed.
    void Follow();
    void Unfollow();
    void OnFontChanged();
    void Relayout();
    void Invalidate();

    std::string text_;
    Handle<WidgetFont> font_;
    ReplacementFollower<WidgetFont> follower_{this, "OnFontChanged"};
    int fontSize_ = 0;
    LabelAlignment alignment_ = LabelAlignment::Left;
    LabelOverflow overflow_ = LabelOverflow::ShrinkContent;
    bool encoding_ = true;
    int spacingY_ = 0;
    LabelLayout layout_;
    bool stale_ = true;
    int laidWidth_ = -1;
    int laidHeight_ = -1;
};

} // namespace Engine::Widgets
