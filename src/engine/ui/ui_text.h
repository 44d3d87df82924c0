#pragma once

#include "engine/text/font.h"
#include "engine/text/text_generator.h"
#include "engine/text/text_generator_settings.h"
#include "engine/ui/maskable_graphic.h"

#include <string>

namespace Engine {

// A graphic showing a text in its rectangle, laid out by a TextGenerator on the font's
// metrics: its mesh is the generator's, four vertices for each UTF-16 unit of the text,
// tags included. Fonts are given as objects or by name (FontLibrary); without a usable
// font it draws nothing.
class UIText : public MaskableGraphic {
    RTTR_ENABLE(MaskableGraphic)
    RTTR_REGISTRATION_FRIEND
public:
    const std::string& text() const { return text_; }
    virtual void SetText(const std::string& text);

    Font* font() const { return font_.Get(); }
    void SetFont(Font* font);
    // The name the font was last loaded by; empty for a font given as an object.
    const std::string& fontName() const { return fontName_; }
    // Loads the font through the FontLibrary; a missing one is logged there and leaves
    // the text without a font.
    void SetFontName(const std::string& name);

    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool rich);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);

    // The size of the last layout: the best-fit size with best fit on, else fontSize.
    int fontSizeUsedForBestFit() const { return generator_.fontSizeUsedForBestFit(); }
    // The generator of the drawn mesh, as last laid out.
    const TextGenerator& cachedTextGenerator() const { return generator_; }

    // The width of the widest line unwrapped, and the height of the lines wrapped in the
    // rectangle's width, at fontSize.
    float preferredWidth();
    float preferredHeight();

    // The layout settings for a rectangle of the given size.
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    template <class T>
    void Set(T& slot, T value);

    std::string text_;
    std::string fontName_;
    Handle<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;

    TextGenerator generator_;
    TextGenerator layoutGenerator_; // for the preferred sizes, so they leave the mesh's layout alone
};

} // namespace Engine
