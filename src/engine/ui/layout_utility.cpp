/*
 * Finds the size an object asks for along one axis by questioning its layout elements. The public
 * queries hand a getter to one shared search, which picks a winner afresh for each value, so the
 * minimum may come from one component and the preferred size from another.
 */
#include "engine/ui/layout_utility.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_element_interface.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <climits>

namespace Engine {
namespace {

template <class Getter>
float Property(const RectTransform& rect, Getter get, float fallback)
{
    float value = fallback;
    int priority = INT_MIN;
    for (Component* component : rect.sceneObject()->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !component->isActiveAndEnabled() || component->IsDestroyRequested())
            continue;
        const int own = element->layoutPriority();
        if (own < priority)
            continue;
        const float candidate = get(*element);
        // Skipped before the priority is raised, so an element without a value leaves the choice
        // to lower ones: with -1 at priority 1 and 40 and 60 at priority 0, the result is 60.
        if (candidate < 0.0f)
            continue;
        // A higher priority replaces the value even when it is smaller; only equals compete by
        // size.
        if (own > priority) {
            priority = own;
            value = candidate;
        } else {
            value = std::max(value, candidate);
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    const float preferred = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                      : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

} // namespace Engine
