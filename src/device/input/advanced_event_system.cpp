/*
 * Sets the drag threshold from the screen density when the event system awakes; later changes to
 * the density or the reference values count only after another UpdatePixelDrag.
 */
#include "device/input/advanced_event_system.h"

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/rendering/screen.h"

#include <string>

namespace Qor::Input {

void AdvancedEventSystem::UpdatePixelDrag()
{
    if (referenceDPI <= 0) {
        Engine::Log::Error("AdvancedEventSystem: referenceDPI " + std::to_string(referenceDPI) +
                               " is not positive; the drag threshold stays " + std::to_string(pixelDragThreshold),
                           this);
        return;
    }
    // With the default values, 250 dpi gives 8 × (250 ÷ 100) = 20 pixels.
    pixelDragThreshold =
        Engine::Mathf::RoundToInt(referencePixelDrag * (Engine::Screen::dpi() / static_cast<float>(referenceDPI)));
}

void AdvancedEventSystem::Awake()
{
    Engine::EventSystem::Awake();
    UpdatePixelDrag();
}

} // namespace Qor::Input
