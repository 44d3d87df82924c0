#pragma once

#include "engine/ui/event_system.h"

namespace Qor::Input {

// An event system whose drag threshold scales with the screen density, so that a drag
// needs the same physical distance on every screen.
class AdvancedEventSystem : public Engine::EventSystem {
    RTTR_ENABLE(Engine::EventSystem)
public:
    int referenceDPI = 100;
    float referencePixelDrag = 8.0f; // the threshold at referenceDPI

    // referencePixelDrag × dpi ÷ referenceDPI, to the nearest integer (halves to even).
    // A reference density that is not positive is logged and leaves the threshold as it is.
    void UpdatePixelDrag();

    void Awake() override;
};

} // namespace Qor::Input
