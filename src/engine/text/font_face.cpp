/*
 * Reads a font file into memory and lets FreeType and HarfBuzz work on the same bytes. Open builds
 * the objects of both libraries in a Native and hands it to the FontFace once every check has
 * passed. After that Shape uses the HarfBuzz side and Box the FreeType side. Both change state
 * kept between calls, the shaping buffer and the face's current pixel size, so calls on one face
 * must not overlap.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <fstream>
#include <iterator>

namespace Engine {
namespace {

// One FreeType library for all faces, alive while any face is.
struct FreeTypeLibrary {
    // Null when FreeType did not start; Open checks this before it uses the library.
    FT_Library library = nullptr;
    FreeTypeLibrary()
    {
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
    }
    ~FreeTypeLibrary()
    {
        if (library)
            FT_Done_FreeType(library);
    }
    // A copy would call FT_Done_FreeType a second time on the same library.
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    static std::shared_ptr<FreeTypeLibrary> Shared()
    {
        // A weak pointer, so this static does not keep the library alive: the last face to go
        // frees it, and the next Open starts a new one.
        static std::weak_ptr<FreeTypeLibrary> shared;
        std::shared_ptr<FreeTypeLibrary> library = shared.lock();
        if (!library) {
            library = std::make_shared<FreeTypeLibrary>();
            shared = library;
        }
        return library;
    }
};

// Ligatures off: every character keeps a glyph, and so its own quad.
const hb_feature_t* NoLigatures()
{
    // The value 0 switches a feature off for the whole run. Shape passes the length, 3, by hand,
    // so it must change with this list.
    static const hb_feature_t features[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('d', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    return features;
}

// 26.6 fixed point counts in 1/64 pixel: 96 becomes 1.5.
float FromFixed26Dot6(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

} // namespace

struct FontFace::Native {
    // Members outlive the destructor's body, so FT_Done_Face still finds its library and its
    // bytes.
    std::shared_ptr<FreeTypeLibrary> library;
    std::vector<unsigned char> bytes; // FreeType and HarfBuzz both read from these
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    hb_buffer_t* buffer = nullptr;

    // Releases in reverse order of creation. The null checks matter because Open may give up
    // halfway and drop a partly filled Native.
    ~Native()
    {
        if (buffer)
            hb_buffer_destroy(buffer);
        if (hbFont)
            hb_font_destroy(hbFont);
        if (hbFace)
            hb_face_destroy(hbFace);
        if (blob)
            hb_blob_destroy(blob);
        if (face)
            FT_Done_Face(face);
    }
};

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, std::string& error)
{
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code)) {
        error = "the font file '" + file.string() + "' is missing";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened ends here; an empty one passes and is refused below by the
    // check on the bytes.
    if (!in.good() && !in.eof()) {
        error = "the font file '" + file.string() + "' cannot be read";
        return nullptr;
    }
    auto native = std::make_unique<Native>();
    native->library = FreeTypeLibrary::Shared();
    // Must come before the pointers are handed out: neither library copies the bytes, so the
    // vector may not be changed or reallocated afterwards.
    native->bytes = std::move(bytes);
    const auto notAFont = [&] {
        error = "the font file '" + file.string() + "' does not load as a scalable font";
        return nullptr;
    };
    if (!native->library->library || native->bytes.empty())
        return notAFont();
    // Index 0 takes the first face when the file is a collection.
    if (FT_New_Memory_Face(native->library->library, native->bytes.data(), static_cast<FT_Long>(native->bytes.size()),
                           0, &native->face) != 0) {
        native->face = nullptr;
        return notAFont();
    }
    // A font made only of bitmaps has no outlines to scale, and layout needs an em size other than
    // zero.
    if (!FT_IS_SCALABLE(native->face) || native->face->units_per_EM == 0)
        return notAFont();
    native->blob = hb_blob_create(reinterpret_cast<const char*>(native->bytes.data()),
                                  static_cast<unsigned int>(native->bytes.size()), HB_MEMORY_MODE_READONLY, nullptr,
                                  nullptr);
    native->hbFace = hb_face_create(native->blob, 0);
    native->hbFont = hb_font_create(native->hbFace);
    native->buffer = hb_buffer_create();
    if (!hb_buffer_allocation_successful(native->buffer)) {
        error = "the font file '" + file.string() + "' cannot be shaped (out of memory)";
        return nullptr;
    }

    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<FontFace> face(new FontFace());
    const FT_Face ft = native->face;
    face->unitsPerEm_ = ft->units_per_EM;
    face->ascender_ = ft->ascender;
    // FreeType gives the depth below the baseline as a negative number: -483 is kept as 483.
    face->descender_ = -ft->descender;
    // Without a line height of its own, a font with ascender 1900 and descender -483 gets 2383.
    face->lineHeight_ = ft->height > 0 ? ft->height : ft->ascender - ft->descender;
    // Positions come out in font units, whatever size the run is laid out at.
    hb_font_set_scale(native->hbFont, face->unitsPerEm_, face->unitsPerEm_);
    face->native_ = std::move(native);
    face->file_ = file;
    return face;
}

FontFace::~FontFace() = default;

void FontFace::Shape(std::u16string_view text, std::vector<ShapedGlyph>& out)
{
    out.clear();
    if (text.empty())
        return;
    hb_buffer_t* buffer = native_->buffer;
    hb_buffer_clear_contents(buffer);
    // Keeps clusters at character level instead of merging whole graphemes. They count UTF-16
    // units, so for a letter, an emoji outside the BMP and another letter they are 0, 1 and 3.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    // hb_shape needs the script set, which is taken from the text; the guessed direction is
    // overridden next.
    hb_buffer_guess_segment_properties(buffer);
    // Lines run left to right; the layout places glyphs in text order.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(native_->hbFont, buffer, NoLigatures(), 3);
    unsigned int count = 0;
    // Both arrays belong to the buffer and last only until it changes, hence the copy into `out`.
    // After shaping, `codepoint` holds a glyph index, not a character.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    out.reserve(count);
    for (unsigned int i = 0; i < count; ++i)
        out.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance, positions[i].x_offset,
                       positions[i].y_offset});
}

const GlyphBox& FontFace::Box(std::uint32_t glyph, int pixelSize)
{
    // The size fills the high half and the glyph the low half, so no two pairs collide: glyph 5 at
    // size 16 gives 68719476741.
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pixelSize)) << 32) | glyph;
    if (auto found = boxes_.find(key); found != boxes_.end())
        return found->second;
    GlyphBox box;
    FT_Face face = native_->face;
    bool sized = boxSize_ == pixelSize;
    // The face has one current size, so it is set only when the request differs from the last one
    // that succeeded.
    if (!sized && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0) {
        boxSize_ = pixelSize;
        sized = true;
    }
    if (sized && FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        box = {FromFixed26Dot6(metrics.horiBearingX), FromFixed26Dot6(metrics.horiBearingY),
               FromFixed26Dot6(metrics.width), FromFixed26Dot6(metrics.height)};
    }
    // A glyph that fails to load is kept as an empty box and not tried again. References into an
    // unordered_map survive later insertions, so the result stays valid as long as the face.
    return boxes_.emplace(key, box).first->second;
}

} // namespace Engine
