/*
 * Keeps a font and its name in step: the name loads the font when it is missing, and setting a
 * font rewrites the name.
 */
#include "ui/framework/canvas/reference_font.h"

#include "engine/text/font.h"
#include "engine/text/font_library.h"

namespace Qor::UI::Canvas {

Engine::Font* ReferenceFont::Font()
{
    if (!font_ && !fontName_.empty())
        font_ = Engine::FontLibrary::Load(fontName_);
    return font_.Get();
}

void ReferenceFont::SetFont(Engine::Font* font)
{
    font_ = font;
    fontName_ = font ? font->name() : std::string();
    onFontChanged.Invoke();
}

} // namespace Qor::UI::Canvas
