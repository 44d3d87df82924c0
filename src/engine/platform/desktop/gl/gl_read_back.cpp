/*
 * Copies a block of the framebuffer bound for reading into memory and turns GL's bottom-up rows
 * top-down.
 */
#include "engine/platform/desktop/gl/gl_read_back.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace Engine::Desktop {

std::vector<Color32> ReadFramebuffer(int width, int height)
{
    if (width < 1 || height < 1)
        return {};
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    std::vector<Color32> bottomUp(w * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<Color32> topDown(w * h);
    // With h = 3, output row 0 takes GL's row 2, row 1 stays and row 2 takes row 0.
    for (std::size_t row = 0; row < h; ++row)
        for (std::size_t x = 0; x < w; ++x)
            topDown[row * w + x] = bottomUp[(h - 1 - row) * w + x];
    return topDown;
}

} // namespace Engine::Desktop
