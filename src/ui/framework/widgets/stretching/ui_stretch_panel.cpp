/*
 * Fits the base clip region of its own panel to the target rectangle, within the limits the style
 * sets.
 */
#include "ui/framework/widgets/stretching/ui_stretch_panel.h"

#include "engine/core/scene_object.h"
#include "ui/framework/widgets/stretching/stretch_rules.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

void UIStretchPanel::FindTargetBeforeWake() { panel = sceneObject()->GetComponent<Engine::Widgets::Panel>(); }

void UIStretchPanel::Apply()
{
    Engine::Widgets::Panel* own = panel.Get();
    Engine::Rect target;
    if (!own || !GetTargetRect(target))
        return;
    Engine::Vector4& region = own->baseClipRegion;
    // The region stores its centre in x and y and its size in z and w, so it is split for
    // StretchBox and put back in that order.
    Engine::Vector2 size{region.z, region.w};
    Engine::Vector2 centre{region.x, region.y};
    StretchBox(style, target, size, centre);
    region = {centre.x, centre.y, size.x, size.y};
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
