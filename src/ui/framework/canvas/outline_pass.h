#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_vertex.h"

#include <string_view>
#include <vector>

namespace Engine {
class Component;
class Graphic;
} // namespace Engine

namespace Qor::UI::Canvas {

// The most vertices an outline pass may leave in a mesh. Passes multiply the count (by 5 or
// 9 each, and iterations have no bound), and a mesh past this size no longer fits 16-bit
// indices.
constexpr long long maxOutlineVertices = 65000;

// The engine's shadow over vertices [start, end) of the list (their copies appended, the
// range turned into the shadow), whose alpha with the graphic's alpha is then shaped by
// alphaFactor: a = int((a / 255) ^ alphaFactor × 255). A factor of 1 leaves it as it is.
void ApplyShadowZeroAlloc(std::vector<Engine::UIVertex>& list, const Engine::Color32& color, int start, int end,
                          float x, float y, bool useGraphicAlpha, float alphaFactor);

// What an outline's distance is scaled by: for a text that fits its size, the size it
// chose over its largest size − 1; else 1. A largest size of 1 or less gives 1, since it
// would divide by zero or turn the outline round.
float BestFitFactor(const Engine::Graphic* graphic);

// Whether a pass that takes n vertices to n × factor stays within maxOutlineVertices; when
// not, a warning names the effect and the counts.
bool OutlinePassFits(long long n, long long factor, const Engine::Component& effect, std::string_view type);

// How one outline pass shadows the first n vertices of a list.
struct OutlineShape {
    float dx = 0.0f;
    float dy = 0.0f;
    // The diagonal shadows are moved by this times (dx, dy).
    float diagonal = 1.0f;
    // The four straight shadows (dx, 0), (−dx, 0), (0, dy), (0, −dy) after the diagonals.
    bool straight = false;
    bool useGraphicAlpha = true;
    float alphaFactor = 1.0f;
};

// Shadows in the order (dx, dy), (dx, −dy), (−dx, dy), (−dx, −dy), then the straight ones,
// each over the block the one before moved to the end, so the graphic ends on top. The
// list grows to 5 or 9 times n.
void ApplyOutline(std::vector<Engine::UIVertex>& list, int n, const Engine::Color32& color, const OutlineShape& shape);

} // namespace Qor::UI::Canvas
