#pragma once

#include "engine/math/color.h"

#include <vector>

namespace Engine::Desktop {

// The pixels of the current framebuffer's drawn buffer from its bottom left corner, rows from
// the top (as Png::Write takes them): for screenshots and pixel checks.
std::vector<Color32> ReadFramebuffer(int width, int height);

} // namespace Engine::Desktop
