#pragma once

namespace Engine {

// What a camera renders into textures of its own beside its picture, for image effects to
// sample. Headless, the mode is kept for the drawing backend.
enum class DepthTextureMode {
    None = 0,
    Depth = 1,        // the depth of each pixel
    DepthNormals = 2, // the depth and the view-space normal of each pixel
};

} // namespace Engine
