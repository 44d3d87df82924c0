/*
 * Picks from a list of rect transforms the one nearest to a scroll rect, measuring between the
 * centres of their world rectangles in one pass.
 */
#include "foundation/extensions/scroll_rect_extension.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/extensions/rect_transform_extension.h"

namespace Qor::Extensions {

Engine::RectTransform* ScrollRectExtension::GetClosestTransform(const Engine::ScrollRect* scrollRect,
                                                                const std::vector<Engine::RectTransform*>& transforms)
{
    const auto* own = dynamic_cast<const Engine::RectTransform*>(scrollRect->transform());
    // Without a RectTransform of its own the scroll rect has no rectangle to measure from, so the
    // result is null.
    if (!own)
        return nullptr;
    const Engine::Vector2 centre = RectTransformExtension::GetWorldRect(own).center();
    Engine::RectTransform* closest = nullptr;
    float nearest = 0.0f;
    for (Engine::RectTransform* candidate : transforms) {
        if (!candidate)
            continue;
        const float distance = (RectTransformExtension::GetWorldRect(candidate).center() - centre).SqrMagnitude();
        // The first non-null candidate is taken whatever its distance, so the initial 0 in
        // `nearest` is never compared. Squared distances 9, 4, 4 pick the second entry.
        if (!closest || distance < nearest) {
            closest = candidate;
            nearest = distance;
        }
    }
    return closest;
}

} // namespace Qor::Extensions
