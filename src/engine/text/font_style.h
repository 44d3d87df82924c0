#pragma once

namespace Engine {

// Which face of a font a text uses.
enum class FontStyle {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
};

} // namespace Engine
