/*
 * Fits the 2D circle collider found at wake to the target rectangle, through StretchCircle.
 */
#include "ui/framework/widgets/stretching/ui_stretch_circle_collider_2d.h"

#include "engine/core/scene_object.h"
#include "ui/framework/widgets/stretching/stretch_rules.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

void UIStretchCircleCollider2D::FindTargetBeforeWake()
{
    circleCollider2D = sceneObject()->GetComponent<Engine::CircleCollider2D>();
}

void UIStretchCircleCollider2D::Apply()
{
    Engine::CircleCollider2D* circle = circleCollider2D.Get();
    Engine::Rect target;
    if (!circle || !GetTargetRect(target))
        return;
    // Radius and offset are passed by reference, so a style that covers one axis keeps the offset
    // on the other.
    StretchCircle(style, target, circle->radius, circle->offset);
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
