/*
 * Keeps the settings of a text and turns them into quads. Each setter stores its value and marks
 * the mesh and layout dirty only on a real change; the work waits until the mesh is populated or a
 * preferred size is asked for. Both paths build their settings in GetGenerationSettings, so
 * measuring and drawing agree on font, size and wrapping and differ only in the extents they pass.
 */
#include "engine/ui/ui_text.h"

#include "engine/core/assign_if_changed.h"
#include "engine/text/font_library.h"
#include "engine/ui/rect_transform.h"

#include <array>

namespace Engine {

template <class T>
void UIText::Set(T& slot, T value)
{
    // An equal value ends here, so setting the same text every frame causes no rebuild.
    if (!AssignIfChanged(slot, value))
        return;
    SetVerticesDirty();
    SetLayoutDirty();
}

void UIText::SetText(const std::string& text) { Set(text_, text); }

void UIText::SetFont(Font* font)
{
    // Cleared even when the font stays the same, because a font given as an object has no load
    // name.
    fontName_.clear();
    if (font_.Get() == font)
        return;
    font_ = Handle<Font>(font);
    SetAllDirty();
}

void UIText::SetFontName(const std::string& name)
{
    SetFont(FontLibrary::Load(name));
    // Must follow SetFont, which clears the name. It is kept even when the load gave no font.
    fontName_ = name;
}

void UIText::SetFontSize(int size) { Set(fontSize_, size); }
void UIText::SetFontStyle(FontStyle style) { Set(fontStyle_, style); }
void UIText::SetLineSpacing(float spacing) { Set(lineSpacing_, spacing); }
void UIText::SetAlignment(TextAnchor alignment) { Set(alignment_, alignment); }
void UIText::SetHorizontalOverflow(HorizontalWrapMode mode) { Set(horizontalOverflow_, mode); }
void UIText::SetVerticalOverflow(VerticalWrapMode mode) { Set(verticalOverflow_, mode); }
void UIText::SetSupportRichText(bool rich) { Set(richText_, rich); }
void UIText::SetResizeTextForBestFit(bool bestFit) { Set(bestFit_, bestFit); }
void UIText::SetResizeTextMinSize(int size) { Set(bestFitMin_, size); }
void UIText::SetResizeTextMaxSize(int size) { Set(bestFitMax_, size); }

TextGenerationSettings UIText::GetGenerationSettings(const Vector2& extents) const
{
    TextGenerationSettings settings;
    settings.font = font_;
    settings.fontSize = fontSize_;
    settings.fontStyle = fontStyle_;
    settings.lineSpacing = lineSpacing_;
    settings.richText = richText_;
    settings.textAnchor = alignment_;
    settings.horizontalOverflow = horizontalOverflow_;
    settings.verticalOverflow = verticalOverflow_;
    settings.resizeTextForBestFit = bestFit_;
    settings.resizeTextMinSize = bestFitMin_;
    settings.resizeTextMaxSize = bestFitMax_;
    settings.color = color();
    settings.generationExtents = extents;
    if (const RectTransform* rect = rectTransform())
        settings.pivot = rect->pivot();
    return settings;
}

float UIText::preferredWidth()
{
    return layoutGenerator_.GetPreferredWidth(text_, GetGenerationSettings(Vector2{0.0f, 0.0f}));
}

float UIText::preferredHeight()
{
    const RectTransform* rect = rectTransform();
    // Wrapping depends on the current width, so the width must be settled before the height is
    // asked for. Without a rectangle it counts as 0.
    const Vector2 extents{rect ? rect->rect().width : 0.0f, 0.0f};
    return layoutGenerator_.GetPreferredHeight(text_, GetGenerationSettings(extents));
}

void UIText::OnPopulateMesh(VertexHelper& mesh)
{
    const RectTransform* rect = rectTransform();
    if (!rect)
        return;
    generator_.Populate(text_, GetGenerationSettings(rect->rect().size()));
    const std::vector<UIVertex>& verts = generator_.verts();
    // Only whole groups of four are read: 10 vertices would give two quads and leave the last two
    // out.
    for (std::size_t i = 0; i + 3 < verts.size(); i += 4)
        mesh.AddUIVertexQuad(std::array<UIVertex, 4>{verts[i], verts[i + 1], verts[i + 2], verts[i + 3]});
}

} // namespace Engine
