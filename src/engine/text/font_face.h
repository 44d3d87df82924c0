#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// One glyph of a shaped run, in font units. `cluster` is the index, in the shaped text, of
// the first UTF-16 unit the glyph stands for.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;
    std::int32_t xAdvance = 0;
    std::int32_t xOffset = 0;
    std::int32_t yOffset = 0;
};

// The box of a glyph at a pixel size, relative to its pen position on the baseline, y up.
struct GlyphBox {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// One font file: FreeType reads its metrics, HarfBuzz shapes text with it. Shaping is done
// in font units, so a run is shaped once whatever size it is laid out at. Glyph boxes are
// read per pixel size and kept ("warm") for the face's life. Main thread only.
class FontFace {
public:
    // Null, with the reason in `error`, when the file is missing or is not a font.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& file() const { return file_; }
    int unitsPerEm() const { return unitsPerEm_; }
    // Above the baseline, below it (positive) and from baseline to baseline, in font units.
    int ascender() const { return ascender_; }
    int descender() const { return descender_; }
    int lineHeight() const { return lineHeight_; }

    // Shapes the text left to right without ligatures (liga, clig and dlig off), so each
    // character keeps its own glyph; kerning applies. The glyphs replace `out`.
    void Shape(std::u16string_view text, std::vector<ShapedGlyph>& out);
    // The glyph's box at the pixel size, unhinted.
    const GlyphBox& Box(std::uint32_t glyph, int pixelSize);

private:
    FontFace() = default;

    struct Native;
    std::unique_ptr<Native> native_;
    std::filesystem::path file_;
    int unitsPerEm_ = 1;
    int ascender_ = 0;
    int descender_ = 0;
    int lineHeight_ = 0;
    int boxSize_ = 0; // the pixel size the FreeType face is set to
    std::unordered_map<std::uint64_t, GlyphBox> boxes_;
};

} // namespace Engine
