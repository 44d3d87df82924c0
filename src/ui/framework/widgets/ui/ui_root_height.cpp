/*
 * Sets the manual height of the UI root on the same object once, at start, and does nothing but
 * warn when there is no root.
 */
#include "ui/framework/widgets/ui/ui_root_height.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/ui_root.h"

namespace Qor::Legacy::WidgetExtensions::UI {

void UIRootHeight::Start()
{
    auto* root = cachedSceneObject()->GetComponent<Engine::Widgets::UiRoot>();
    if (!root) {
        Engine::Log::Warning("UIRootHeight: there is no UI root on this object", this);
        return;
    }
    // A height of exactly 480 still counts as small; above it, an active height of 720 gives 768.
    if (Engine::Screen::height() <= 480)
        root->manualHeight = minHeight;
    else
        root->manualHeight = root->activeHeight() * 16 / 15;
}

} // namespace Qor::Legacy::WidgetExtensions::UI
