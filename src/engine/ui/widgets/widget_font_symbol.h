#pragma once

#include <string>

namespace Engine::Widgets {

// A character sequence of a text that a font shows as a picture of its atlas, such as
// "{COIN}" shown as the coin sprite.
struct WidgetFontSymbol {
    std::string sequence;
    std::string spriteName;
};

} // namespace Engine::Widgets
