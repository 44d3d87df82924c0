/*
 * Shows the mask, or answers at once when it is not hiding.
 */
#include "ui/hotel/ui_shutter_mask.h"

#include "engine/core/log.h"

namespace Mewsly::UI {

void UIShutterMask::Show(std::function<void()> onHide, std::function<void()> onCompleted, bool hideMenu)
{
    // The menu setting is taken over even when the mask is already up.
    SetHideCurrentMenu(hideMenu);
    if (IsHiding()) {
        ShowInternal(std::move(onHide), std::move(onCompleted));
        return;
    }
    Engine::Log::Info("Shutter Mask already shown, continuing..");
    if (onCompleted)
        onCompleted();
}

} // namespace Mewsly::UI
