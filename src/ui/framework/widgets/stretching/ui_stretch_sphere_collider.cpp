/*
 * Runs the shared circle rule on the sphere's radius and the x and y of its centre, after looking
 * the collider up on the component's own object; without a collider or a target nothing changes.
 */
#include "ui/framework/widgets/stretching/ui_stretch_sphere_collider.h"

#include "engine/core/scene_object.h"
#include "ui/framework/widgets/stretching/stretch_rules.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

void UIStretchSphereCollider::FindTargetBeforeWake()
{
    sphereCollider = sceneObject()->GetComponent<Engine::SphereCollider>();
}

void UIStretchSphereCollider::Apply()
{
    Engine::SphereCollider* sphere = sphereCollider.Get();
    Engine::Rect target;
    if (!sphere || !GetTargetRect(target))
        return;
    Engine::Vector2 centre{sphere->center.x, sphere->center.y};
    StretchCircle(style, target, sphere->radius, centre);
    // The rule works in two dimensions, so the old depth is put back.
    sphere->center = {centre.x, centre.y, sphere->center.z};
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
