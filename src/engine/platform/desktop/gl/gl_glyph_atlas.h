#pragma once

#include "engine/math/rect.h"
#include "engine/rendering/texture_2d.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace Engine::Desktop {

// The glyph bitmaps of one font file at one pixel size, drawn by FreeType on first use into
// a texture (white, the coverage in alpha) that text quads sample. A full atlas draws no more
// glyphs; their quads then show nothing.
class GlGlyphAtlas {
public:
    static constexpr int side = 512;

    GlGlyphAtlas(const std::filesystem::path& face, int pixelSize);
    ~GlGlyphAtlas();
    GlGlyphAtlas(const GlGlyphAtlas&) = delete;
    GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;

    bool ok() const { return face_ != nullptr && texture_; }
    // The character's bitmap in the texture, in uv (0..1, bottom left); nothing when the font
    // has no bitmap for it (spaces) or the atlas is full.
    std::optional<Rect> Glyph(char32_t character);
    Texture2D* texture() const { return texture_.Get(); }
    // Applies the glyphs drawn since the last call.
    void Apply();

private:
    struct Native;
    std::unique_ptr<Native> native_;
    void* face_ = nullptr;
    Handle<Texture2D> texture_;
    std::map<char32_t, std::optional<Rect>> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0; // the shelf being filled, from the top
    bool dirty_ = false;
};

} // namespace Engine::Desktop
