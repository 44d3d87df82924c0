/*
 * Fits the 2D box collider on its object to the target rectangle, handing the collider's own size
 * and offset to StretchBox to be changed in place.
 */
#include "ui/framework/widgets/stretching/ui_stretch_box_collider_2d.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "ui/framework/widgets/stretching/stretch_rules.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

void UIStretchBoxCollider2D::FindTargetBeforeWake()
{
    boxCollider = sceneObject()->GetComponent<Engine::BoxCollider2D>();
}

void UIStretchBoxCollider2D::Apply()
{
    // In the editor the collider may have been added since the wake.
    if (!boxCollider && !Engine::Application::isPlaying())
        FindTargetBeforeWake();
    Engine::BoxCollider2D* box = boxCollider.Get();
    // Logged on every Apply that finds no collider, so with the Frame flag the message repeats
    // each frame.
    if (!box) {
        Engine::Log::Error("There is not BoxCollider2D component on this game object.", this);
        return;
    }
    Engine::Rect target;
    if (!GetTargetRect(target))
        return;
    StretchBox(style, target, box->size, box->offset);
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
