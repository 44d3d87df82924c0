/*
 * Works out how many UI units the screen is high, from which the unit-per-pixel ratio and the UI
 * cameras' orthographic size follow. It is computed anew at each call, so a resized screen or an
 * edited field takes effect at once.
 */
#include "engine/ui/widgets/ui_root.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/rendering/screen.h"

#include <algorithm>
#include <string>

namespace Engine::Widgets {

int UiRoot::activeHeight() const
{
    if (scalingStyle == UiRootScaling::Constrained) {
        if (manualHeight < 1) {
            Log::Warning("UiRoot '" + name() + "' has the manual height " + std::to_string(manualHeight) +
                             "; the screen height is used",
                         this);
            return std::max(1, Screen::height());
        }
        return manualHeight;
    }
    int low = std::max(1, minimumHeight);
    int high = std::max(1, maximumHeight);
    if (low > high) {
        Log::Warning("UiRoot '" + name() + "' has a minimum height above its maximum height; they are swapped", this);
        // std::clamp requires the lower bound not to exceed the upper one.
        std::swap(low, high);
    }
    // With bounds 320 and 1536, a 2160 pixel screen gives 1536 units, about 0.71 units per pixel.
    return std::clamp(Screen::height(), low, high);
}

float UiRoot::pixelSizeAdjustment() const
{
    return static_cast<float>(activeHeight()) / static_cast<float>(std::max(1, Screen::height()));
}

void UiRoot::Awake()
{
    if (transform()->localScale() != Vector3::one)
        transform()->SetLocalScale(Vector3::one);
}

} // namespace Engine::Widgets
