#pragma once

#include "engine/rendering/renderer.h"

#include <span>

namespace Qor::Extensions {

class RendererExtension {
public:
    RendererExtension() = delete;

    // World height to sorting order.
    static constexpr float scale = 1000.0f;

    // Sorting order −(world y × scale), truncated toward zero, so higher objects draw first.
    static void UpdateSortingOrderByPosition(Engine::Renderer* renderer);
    static void UpdateSortingOrderByPosition(std::span<Engine::Renderer* const> renderers);
};

} // namespace Qor::Extensions
