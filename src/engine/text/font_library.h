#pragma once

#include <string>

namespace Engine {

class Font;

// Fonts by name, from content/fonts/<name>.json (the format is in font.h). Loaded fonts and
// misses are kept for the runtime's life; a missing or malformed file is logged once and
// gives null.
class FontLibrary {
public:
    static constexpr const char* folder = "fonts";
    static Font* Load(const std::string& name);
};

} // namespace Engine
