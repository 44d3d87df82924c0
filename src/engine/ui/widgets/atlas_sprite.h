#pragma once

#include <string>

namespace Engine::Widgets {

// One picture of an atlas, in pixels of the atlas texture counted from its upper left corner:
// its rectangle, the border that stays unstretched when sliced, and the transparent padding
// trimmed off each side when the atlas was packed.
struct AtlasSprite {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int borderLeft = 0;
    int borderRight = 0;
    int borderTop = 0;
    int borderBottom = 0;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;

    bool hasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
    bool hasPadding() const { return (paddingLeft | paddingRight | paddingTop | paddingBottom) != 0; }
};

} // namespace Engine::Widgets
