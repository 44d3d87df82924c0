#include "foundation/extensions/renderer_extension.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

#include <cmath>

namespace Qor::Extensions {

void RendererExtension::UpdateSortingOrderByPosition(Engine::Renderer* renderer)
{
    // Saturating: a height beyond the int range (or no number) gives a limit (or 0).
    renderer->sortingOrder = Engine::Mathf::SaturatingToInt(std::trunc(-(renderer->transform()->position().y * scale)));
}

void RendererExtension::UpdateSortingOrderByPosition(std::span<Engine::Renderer* const> renderers)
{
    for (Engine::Renderer* renderer : renderers)
        UpdateSortingOrderByPosition(renderer);
}

} // namespace Qor::Extensions
