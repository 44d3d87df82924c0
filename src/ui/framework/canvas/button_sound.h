#pragma once

#include "device/audio/audio_object.h"
#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"
#include "ui/framework/canvas/event_trigger_type.h"

namespace Qor::UI::Canvas {

// Plays a sound on one pointer event of its object's listener.
class ButtonSound : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    EventTriggerType eventType = EventTriggerType::PointerUp;
    Engine::Handle<Qor::Audio::AudioObject> sound;

    // Plays the sound, when there is one and the component is enabled.
    void Play(Engine::SceneObject* eventObject);
    void OnReturnedToPool();

    void Awake() override;
    void OnDestroy() override;

private:
    void Unhook();

    Engine::Handle<CanvasEventListener> listener;
    // The callback Play hangs on, valid while the listener lives.
    CanvasEventListener::VoidDelegate* hooked = nullptr;
};

} // namespace Qor::UI::Canvas
