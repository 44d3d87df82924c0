/*
 * Rasterizes characters on demand into one square texture and remembers where each went. Glyph
 * packs bitmaps left to right on shelves and marks the texture dirty; Apply then pushes the
 * pending pixels in one go, so it belongs after a text's Glyph calls and before the draw.
 */
#include "engine/platform/desktop/gl/gl_glyph_atlas.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine::Desktop {

struct GlGlyphAtlas::Native {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

GlGlyphAtlas::GlGlyphAtlas(const std::filesystem::path& face, int pixelSize) : native_(std::make_unique<Native>())
{
    // The steps run in order and stop at the first failure. face_ is then still null, so ok() is
    // false and Glyph finds nothing, while the destructor frees whatever was opened.
    if (FT_Init_FreeType(&native_->library) != 0 ||
        FT_New_Face(native_->library, face.string().c_str(), 0, &native_->face) != 0 ||
        FT_Set_Pixel_Sizes(native_->face, 0, static_cast<FT_UInt>(std::max(pixelSize, 1))) != 0) {
        Log::Error("GL renderer: the font file " + face.string() + " gives no glyphs; its text is not drawn");
        return;
    }
    face_ = native_->face;
    Texture2D* texture = Texture2D::Create(side, side);
    texture->SetName("Glyphs " + face.filename().string() + " " + std::to_string(pixelSize));
    texture_ = Handle<Texture2D>(texture);
}

GlGlyphAtlas::~GlGlyphAtlas()
{
    // The face goes before the library that owns it.
    if (native_->face)
        FT_Done_Face(native_->face);
    if (native_->library)
        FT_Done_FreeType(native_->library);
    // Destroying an engine object needs a runtime, which may already be gone at shutdown.
    if (Texture2D* texture = texture_.Get(); texture && Runtime::TryCurrent())
        Object::Destroy(texture);
}

std::optional<Rect> GlGlyphAtlas::Glyph(char32_t character)
{
    if (auto it = glyphs_.find(character); it != glyphs_.end())
        return it->second;
    // The empty slot is stored before any attempt, so a character that fails or has no bitmap is
    // not tried again.
    std::optional<Rect>& slot = glyphs_[character];
    Texture2D* texture = texture_.Get();
    if (!face_ || !texture || FT_Load_Char(native_->face, character, FT_LOAD_RENDER) != 0)
        return slot;
    const FT_Bitmap& bitmap = native_->face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    if (w == 0 || h == 0)
        return slot;
    // The extra 1 keeps an empty texel between neighbours, so that filtering does not pick up the
    // next glyph.
    if (penX_ + w + 1 > side) { // the next shelf
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > side || w + 2 > side)
        return slot; // full
    // The atlas is filled from the top; the texture's rows run from the bottom.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char coverage = bitmap.buffer[y * bitmap.pitch + x];
            texture->SetPixel(penX_ + x, side - 1 - (penY_ + y), {1.0f, 1.0f, 1.0f, coverage / 255.0f});
        }
    const float s = static_cast<float>(side);
    // A 10 by 12 bitmap at pen (1, 1) fills texture rows 499 to 510, so its rect starts at (1/512,
    // 499/512) and measures 10/512 by 12/512.
    slot = Rect(penX_ / s, (side - penY_ - h) / s, w / s, h / s);
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    dirty_ = true;
    return slot;
}

void GlGlyphAtlas::Apply()
{
    if (dirty_ && texture_)
        texture_->Apply();
    dirty_ = false;
}

} // namespace Engine::Desktop
