#pragma once

namespace Engine {

// How fog thickens with the distance from the camera.
enum class FogMode {
    Linear = 1,             // from none at the start distance to full at the end distance
    Exponential = 2,        // by the density
    ExponentialSquared = 3, // by the density, squared
};

} // namespace Engine
