#pragma once

// What FreeType itself says of DejaVu Sans, read straight from the face files: the text
// tests compare the generator's layout with these numbers.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <string>
#include <string_view>

namespace TextTests {

inline constexpr const char* dejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

class FontMetricsOracle {
public:
    explicit FontMetricsOracle(const std::string& file = std::string(dejaVuFolder) + "DejaVuSans.ttf")
    {
        FT_Init_FreeType(&library_);
        FT_New_Face(library_, file.c_str(), 0, &face_);
    }
    ~FontMetricsOracle()
    {
        if (face_)
            FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FontMetricsOracle(const FontMetricsOracle&) = delete;
    FontMetricsOracle& operator=(const FontMetricsOracle&) = delete;

    bool loaded() const { return face_ != nullptr; }

    // The pen's travel over the text (ASCII) at the pixel size: each glyph's unhinted
    // advance plus the kerning of each adjacent pair.
    double Width(std::string_view text, int size) const
    {
        long units = 0;
        FT_UInt previous = 0;
        for (char c : text) {
            const FT_UInt glyph = FT_Get_Char_Index(face_, static_cast<unsigned char>(c));
            FT_Fixed advance = 0;
            FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
            units += advance;
            if (previous != 0) {
                FT_Vector kerning{};
                FT_Get_Kerning(face_, previous, glyph, FT_KERNING_UNSCALED, &kerning);
                units += kerning.x;
            }
            previous = glyph;
        }
        return Scale(units, size);
    }
    double Ascent(int size) const { return Scale(face_->ascender, size); }
    double Descent(int size) const { return Scale(-face_->descender, size); }
    double LineHeight(int size) const { return Scale(face_->height, size); }

private:
    double Scale(long units, int size) const { return static_cast<double>(units) * size / face_->units_per_EM; }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

} // namespace TextTests
