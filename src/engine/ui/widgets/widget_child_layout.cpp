/*
 * Filters and sorts the direct children, then hands them to the subclass's Arrange. Reposition is
 * the one path there, taken from Start, from a direct call, or from Update when repositionNow is
 * set. The list is built anew each time, so a child added or renamed later counts from the next
 * run on.
 */
#include "engine/ui/widgets/widget_child_layout.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/widgets/widget_sort.h"

#include <string>

namespace Engine::Widgets {

namespace {
// Equal values give 0, and so does a pair with a NaN, which leaves such children to the stable
// sort.
int CompareFloats(float a, float b) { return a < b ? -1 : (b < a ? 1 : 0); }
} // namespace

std::vector<Transform*> WidgetChildLayout::GetChildList() const
{
    std::vector<Transform*> children;
    const Transform* own = transform();
    if (!own)
        return children;
    for (int i = 0; i < own->childCount(); ++i) {
        Transform* child = own->GetChild(i);
        if (!child)
            continue;
        if (hideInactive && !child->sceneObject()->activeSelf())
            continue;
        children.push_back(child);
    }
    switch (sorting) {
    case WidgetSorting::None:
        break;
    case WidgetSorting::Alphabetic:
        // Names compare by character code, so "Item10" comes before "Item2".
        StableSort(children, [](Transform* a, Transform* b) {
            return a->sceneObject()->name().compare(b->sceneObject()->name());
        });
        break;
    case WidgetSorting::Horizontal:
        // Reads the positions the children have now, including those an earlier Arrange gave them;
        // moving a child past its neighbour and repositioning changes their order.
        StableSort(children,
                   [](Transform* a, Transform* b) { return CompareFloats(a->localPosition().x, b->localPosition().x); });
        break;
    case WidgetSorting::Vertical:
        // Top first: y grows upwards.
        StableSort(children,
                   [](Transform* a, Transform* b) { return CompareFloats(b->localPosition().y, a->localPosition().y); });
        break;
    case WidgetSorting::Custom:
        if (customSort_) {
            // A copy, so a comparison that replaces the grid's own keeps running to the end.
            const WidgetChildComparison compare = customSort_;
            StableSort(children, compare);
        }
        break;
    default:
        Log::Warning("Unknown widget sorting " + std::to_string(static_cast<int>(sorting)) +
                         ": the children keep their order",
                     this);
        break;
    }
    return children;
}

void WidgetChildLayout::Reposition()
{
    // Cleared before Arrange runs, so a request made during the arranging survives until the next
    // update.
    repositionNow = false;
    Arrange(GetChildList());
}

void WidgetChildLayout::Start() { Reposition(); }

void WidgetChildLayout::Update()
{
    if (repositionNow)
        Reposition();
}

} // namespace Engine::Widgets
