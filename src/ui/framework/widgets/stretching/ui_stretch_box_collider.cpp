/*
 * Fits the box collider on its object to the target rectangle in x and y, and changes nothing
 * without a collider or a source.
 */
#include "ui/framework/widgets/stretching/ui_stretch_box_collider.h"

#include "engine/core/scene_object.h"
#include "ui/framework/widgets/stretching/stretch_rules.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

void UIStretchBoxCollider::FindTargetBeforeWake() { boxCollider = sceneObject()->GetComponent<Engine::BoxCollider>(); }

void UIStretchBoxCollider::Apply()
{
    Engine::BoxCollider* box = boxCollider.Get();
    Engine::Rect target;
    if (!box || !GetTargetRect(target))
        return;
    // Starts from the current values, because StretchBox leaves axes outside the style unwritten.
    Engine::Vector2 size{box->size.x, box->size.y};
    Engine::Vector2 centre{box->center.x, box->center.y};
    StretchBox(style, target, size, centre);
    // The depth and its centre are carried over, as the target is flat.
    box->size = {size.x, size.y, box->size.z};
    box->center = {centre.x, centre.y, box->center.z};
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
