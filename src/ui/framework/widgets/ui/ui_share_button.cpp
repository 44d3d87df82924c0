/*
 * Lets the base class do its enable work first, then deactivates the element's own object.
 */
#include "ui/framework/widgets/ui/ui_share_button.h"

#include "engine/core/scene_object.h"

namespace Qor::Legacy::WidgetExtensions::UI {

void UIShareButton::OnEnable()
{
    UIBase::OnEnable();
    cachedSceneObject()->SetActive(false);
}

} // namespace Qor::Legacy::WidgetExtensions::UI
