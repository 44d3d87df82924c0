#pragma once

#include "engine/math/rect.h"

#include <string>
#include <vector>

namespace Qor::UI::Canvas {

// One link of a HyperLinkText.
struct HyperlinkInfo {
    // The first and the last vertex of the link text in the text's mesh.
    int startIndex = 0;
    int endIndex = 0;
    // The link's target, as written.
    std::string data;
    // In the text's local space, one per line the link covers.
    std::vector<Engine::Rect> boxes;
    bool clicked = false;
};

} // namespace Qor::UI::Canvas
