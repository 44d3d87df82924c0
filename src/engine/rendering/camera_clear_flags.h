#pragma once

namespace Engine {

// What a camera clears before it draws.
enum class CameraClearFlags {
    Skybox = 1,     // the sky; the desktop has no sky and clears to the background colour
    SolidColor = 2, // the background colour and the depth
    Depth = 3,      // the depth only, drawing over what cameras before it drew
    Nothing = 4,
};

} // namespace Engine
