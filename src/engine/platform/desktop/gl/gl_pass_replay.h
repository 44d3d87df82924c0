#pragma once

#include "engine/platform/desktop/gl/gl_blitter.h"
#include "engine/rendering/graphics.h"

#include <span>
#include <unordered_map>
#include <unordered_set>

namespace Engine::Desktop {

// Runs a frame's recorded passes again on the GPU, in their order, through the blitter. A
// camera's own image never reaches the GPU (camera renders are recorded, not rasterized into
// textures), so a pass is run only when its source holds a picture on the GPU: a Texture2D
// with pixels, or a render texture an earlier pass of the frame drew from one. A render
// texture's CPU pixels do not count: a camera's image keeps only its clear colour there. The
// rest are left out rather than painting empty textures over the scene. The record keeps the
// shader and the taps, not the material, so a pass runs with its shader's own defaults.
class GlPassReplay {
public:
    explicit GlPassReplay(GlBlitter& blitter) : blitter_(blitter) {}

    // Returns how many of the calls ran.
    int Run(std::span<const GraphicsCall> calls);

private:
    bool HoldsAPicture(Texture* texture) const;

    GlBlitter& blitter_;
    std::unordered_set<int> drawn_; // the render textures this frame's passes drew a picture into
    std::unordered_map<int, Handle<Material>> materials_; // one of each shader, with its defaults
};

} // namespace Engine::Desktop
