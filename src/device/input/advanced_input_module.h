#pragma once

#include "engine/ui/event_system.h"

namespace Qor::Input {

// The standalone module with a multi-touch switch, applied to the engine's input when the
// module is enabled, and public access to the last data of a pointer.
class AdvancedInputModule : public Engine::StandaloneInputModule {
    RTTR_ENABLE(Engine::StandaloneInputModule)
public:
    bool multiTouchEnabled = true;

    // The current event system's current module when it is exactly this class (a subclass
    // does not count), else null.
    static AdvancedInputModule* Current();

    Engine::PointerEventData* GetLastPointerEventDataPublic(int id) { return GetLastPointerEventData(id); }

    void OnEnable() override;
};

} // namespace Qor::Input
