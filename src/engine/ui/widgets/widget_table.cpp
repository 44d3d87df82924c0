#include "engine/ui/widgets/widget_table.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/widget.h"
#include "engine/ui/widgets/widget_bounds.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace Engine::Widgets {

namespace {

// The child's extent around its own origin, in the table's units. The one place the table
// measures a child: the widgets on and below it, else its rect transform, else the boxes of
// the renderers on and below it, else nothing (a point).
Rect ChildExtent(Transform& child)
{
    if (child.sceneObject()->GetComponentInChildren<Widget>()) {
        // Measured in the table's space, so the child's own scale and turn count, then
        // taken back to the child's origin.
        const Transform* table = child.parent();
        const Bounds box = table ? CalculateRelativeWidgetBounds(*table, child) : CalculateRelativeWidgetBounds(child, child);
        const Vector3 origin = table ? child.localPosition() : Vector3{};
        return Rect::MinMaxRect(box.min().x - origin.x, box.min().y - origin.y, box.max().x - origin.x,
                                box.max().y - origin.y);
    }
    if (const auto* rect = dynamic_cast<const RectTransform*>(&child)) {
        const Rect r = rect->rect();
        const Vector3& scale = child.localScale();
        return Rect::MinMaxRect(std::min(r.xMin() * scale.x, r.xMax() * scale.x),
                                std::min(r.yMin() * scale.y, r.yMax() * scale.y),
                                std::max(r.xMin() * scale.x, r.xMax() * scale.x),
                                std::max(r.yMin() * scale.y, r.yMax() * scale.y));
    }
    const std::vector<Renderer*> renderers = child.sceneObject()->GetComponentsInChildren<Renderer>();
    if (renderers.empty())
        return {};
    Bounds box = renderers.front()->bounds();
    for (std::size_t i = 1; i < renderers.size(); ++i)
        box.Encapsulate(renderers[i]->bounds());
    const Vector3 origin = child.position();
    return Rect::MinMaxRect(box.min().x - origin.x, box.min().y - origin.y, box.max().x - origin.x,
                            box.max().y - origin.y);
}

} // namespace

void WidgetTable::Arrange(const std::vector<Transform*>& children)
{
    int perRow = columns;
    if (perRow < 0) {
        Log::Warning("WidgetTable columns " + std::to_string(perRow) + " is negative: one row is used", this);
        perRow = 0;
    }
    const std::size_t count = children.size();
    const std::size_t columnCount = perRow > 0 ? std::min<std::size_t>(static_cast<std::size_t>(perRow), count) : count;
    if (count == 0)
        return;
    const std::size_t rowCount = (count + columnCount - 1) / columnCount;

    std::vector<Rect> extents;
    extents.reserve(count);
    std::vector<float> widths(columnCount, 0.0f);
    std::vector<float> heights(rowCount, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        extents.push_back(ChildExtent(*children[i]));
        widths[i % columnCount] = std::max(widths[i % columnCount], extents.back().width);
        heights[i / columnCount] = std::max(heights[i / columnCount], extents.back().height);
    }

    // The cells' top-left corners inside their padding.
    std::vector<float> lefts(columnCount);
    float x = padding.x;
    for (std::size_t c = 0; c < columnCount; ++c) {
        lefts[c] = x;
        x += widths[c] + 2.0f * padding.x;
    }
    std::vector<float> tops(rowCount);
    float y = -padding.y;
    for (std::size_t r = 0; r < rowCount; ++r) {
        tops[r] = y;
        y -= heights[r] + 2.0f * padding.y;
    }

    for (std::size_t i = 0; i < count; ++i) {
        Vector3 position = children[i]->localPosition();
        position.x = lefts[i % columnCount] - extents[i].xMin();
        position.y = tops[i / columnCount] - extents[i].yMax();
        children[i]->SetLocalPosition(position);
    }
}

} // namespace Engine::Widgets
