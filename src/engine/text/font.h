#pragma once

#include "engine/core/asset.h"
#include "engine/text/font_style.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class FontFace;

// A font: the face file of each style. Authored under content/fonts/<name>.json and
// loaded by name (font_library.h):
//   {"type": "Engine.Font", "fields": {"directory": "/usr/share/fonts/truetype/dejavu",
//     "normal": "DejaVuSans.ttf", "bold": "DejaVuSans-Bold.ttf", ...}}
// Face files are taken relative to `directory`, and a relative directory relative to the
// content root. A style without a file uses the normal face.
class Font : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    std::string directory;
    std::string normal;
    std::string bold;
    std::string italic;
    std::string boldItalic;

    // The file the style is read from; empty when neither it nor the normal style has one.
    std::filesystem::path FacePath(FontStyle style) const;
    // The style's face, opened on first use. Null when its file is missing or does not load:
    // that is logged once as an error, naming the font and the file.
    FontFace* Face(FontStyle style);

    // What makes the font unusable as authored: no normal face, or a face file that is
    // missing or does not load. Empty for a sound font. Logs nothing.
    std::vector<std::string> Problems() const;

private:
    struct Slot {
        std::filesystem::path path;
        std::shared_ptr<FontFace> face;
        bool tried = false;
    };
    std::array<Slot, 4> faces_;
};

} // namespace Engine
