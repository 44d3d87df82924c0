/*
 * Carries widget corners into another transform's space and gathers them in one axis-aligned box.
 * Both public functions own the box and a flag, and pass them to Enclose, which grows the box and
 * records that it holds a point.
 */
#include "engine/ui/widgets/widget_bounds.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/widgets/widget.h"

namespace Engine::Widgets {

namespace {

void Enclose(const Transform& relativeTo, const Widget& widget, Bounds& bounds, bool& any)
{
    // Every corner is converted, since a rotation between the two spaces can make any of them the
    // outermost.
    for (const Vector3& corner : widget.worldCorners()) {
        const Vector3 point = relativeTo.InverseTransformPoint(corner);
        if (any) {
            bounds.Encapsulate(point);
        } else {
            // The first corner replaces the default box, which therefore adds no point of its own.
            bounds = Bounds(point, Vector3{});
            any = true;
        }
    }
}

} // namespace

Bounds CalculateRelativeBounds(const Transform& relativeTo, const Widget& widget)
{
    Bounds bounds;
    bool any = false;
    Enclose(relativeTo, widget, bounds, any);
    return bounds;
}

Bounds CalculateRelativeWidgetBounds(const Transform& relativeTo, const Transform& content, bool includeInactive)
{
    Bounds bounds;
    bool any = false;
    for (const Widget* widget : content.sceneObject()->GetComponentsInChildren<Widget>(includeInactive))
        Enclose(relativeTo, *widget, bounds, any);
    if (!any)
        bounds = Bounds(relativeTo.InverseTransformPoint(content.position()), Vector3{});
    return bounds;
}

} // namespace Engine::Widgets
