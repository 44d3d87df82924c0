/*
 * Holds the shared steps of the outline effects: a size check, a distance scale and the shadow
 * passes. An effect asks OutlinePassFits before it grows its list, scales its distance by
 * BestFitFactor, and then calls ApplyOutline, which runs ApplyShadowZeroAlloc once per shadow.
 */
#include "ui/framework/canvas/outline_pass.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/shadow.h"
#include "engine/ui/ui_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Qor::UI::Canvas {

void ApplyShadowZeroAlloc(std::vector<Engine::UIVertex>& list, const Engine::Color32& color, int start, int end,
                          float x, float y, bool useGraphicAlpha, float alphaFactor)
{
    Engine::ApplyShadow(list, color, start, end, x, y, useGraphicAlpha);
    if (!useGraphicAlpha || alphaFactor == 1.0f)
        return;
    // The same limits as the shadow took, so the range is the one it turned.
    const int count = static_cast<int>(list.size());
    start = Engine::Mathf::Clamp(start, 0, count);
    end = Engine::Mathf::Clamp(end, start, count);
    for (int i = start; i < end; ++i) {
        std::uint8_t& a = list[static_cast<std::size_t>(i)].color.a;
        // The cast cuts the fraction off: an alpha of 128 with a factor of 2 gives 64.25 and is
        // stored as 64.
        a = static_cast<std::uint8_t>(std::pow(a / 255.0f, alphaFactor) * 255.0f);
    }
}

float BestFitFactor(const Engine::Graphic* graphic)
{
    // The cast gives null for a null graphic as well as for one that is not a text, so both get 1.
    const auto* text = dynamic_cast<const Engine::UIText*>(graphic);
    if (!text || !text->resizeTextForBestFit() || text->resizeTextMaxSize() <= 1)
        return 1.0f;
    // A chosen size of 30 with a largest size of 41 gives 30 / 40 = 0.75.
    return static_cast<float>(text->fontSizeUsedForBestFit()) / static_cast<float>(text->resizeTextMaxSize() - 1);
}

bool OutlinePassFits(long long n, long long factor, const Engine::Component& effect, std::string_view type)
{
    // The parameters are long long, so the product of a large int count does not overflow before
    // it is compared.
    if (n * factor <= maxOutlineVertices)
        return true;
    Engine::Log::Warning(std::string(type) + " '" + effect.name() + "': an outline pass would take the mesh from " +
                             std::to_string(n) + " to " + std::to_string(n * factor) + " vertices, past " +
                             std::to_string(maxOutlineVertices) + "; the pass is skipped",
                         &effect);
    return false;
}

// The list must hold exactly n vertices on entry, since each pass expects the copy that the last
// one appended to begin at start + n. With n = 6, the first pass turns 0–5 into a shadow and
// appends the graphic at 6–11, the second turns 6–11, and after four passes the graphic lies at
// 24–29.
void ApplyOutline(std::vector<Engine::UIVertex>& list, int n, const Engine::Color32& color, const OutlineShape& shape)
{
    const float kx = shape.diagonal * shape.dx;
    const float ky = shape.diagonal * shape.dy;
    const std::array<Engine::Vector2, 8> offsets{{{kx, ky},
                                                  {kx, -ky},
                                                  {-kx, ky},
                                                  {-kx, -ky},
                                                  {shape.dx, 0.0f},
                                                  {-shape.dx, 0.0f},
                                                  {0.0f, shape.dy},
                                                  {0.0f, -shape.dy}}};
    const std::size_t shadows = shape.straight ? 8 : 4;
    int start = 0;
    for (std::size_t s = 0; s < shadows; ++s) {
        ApplyShadowZeroAlloc(list, color, start, start + n, offsets[s].x, offsets[s].y, shape.useGraphicAlpha,
                             shape.alphaFactor);
        start += n;
    }
}

} // namespace Qor::UI::Canvas
