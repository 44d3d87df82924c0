#pragma once

namespace Engine {

// How a camera lights what it draws. Headless, the path is kept for the desktop
// backend, which draws every path forward.
enum class RenderingPath {
    UsePlayerSettings = -1, // the project's default path
    VertexLit = 0,
    Forward = 1,
    Deferred = 2,
};

} // namespace Engine
