#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/component_singleton.h"

namespace Qor::Platform {

// Announces the application's quit, pause and focus twice: as a static callback and as an
// event on the bus (ApplicationQuitEvent, ApplicationPauseEvent, ApplicationFocusEvent).
// Pause and focus are not forwarded inside the authoring editor.
class DetectApplicationQuit : public AutoCreatedComponentSingleton<DetectApplicationQuit> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static inline Engine::Callback<void()> OnApplicationQuitEvent;
    static inline Engine::Callback<void(bool)> OnApplicationPauseEvent; // true when paused
    static inline Engine::Callback<void(bool)> OnApplicationFocusEvent; // true when focused

    static void RaiseApplicationPauseEvent(bool paused);
    static void RaiseApplicationFocusEvent(bool focus);

    // Replaces the base's handler: this component leaves the shutdown flag to the others.
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};

} // namespace Qor::Platform
