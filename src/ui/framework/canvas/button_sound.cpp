/*
 * Hangs Play on the listener callback chosen by eventType. Awake hooks it, and Unhook takes it off
 * on the next wake, on return to the pool and on destruction.
 */
#include "ui/framework/canvas/button_sound.h"

#include "device/audio/audio_manager.h"

namespace Qor::UI::Canvas {

namespace {
Engine::CallbackKey PlayKey(const ButtonSound* owner) { return {owner, "Play"}; }
} // namespace

void ButtonSound::Awake()
{
    CachedComponent::Awake();
    // A pooled object wakes again: the handler of the earlier wake goes first.
    Unhook();
    CanvasEventListener* found = CanvasEventListener::Get(cachedSceneObject());
    listener = found;
    if (!found)
        return;
    // The callback is remembered, so Unhook finds the right one even if eventType changes later.
    hooked = ListenerCallbackOf(*found, eventType, this);
    if (hooked)
        hooked->Add(PlayKey(this), [self = Engine::Handle<ButtonSound>(this)](Engine::SceneObject* object) {
            if (ButtonSound* owner = self.Get())
                owner->Play(object);
        });
}

void ButtonSound::Play(Engine::SceneObject*)
{
    // Disabling does not unhook, so the flag is checked at each event.
    if (sound && enabled())
        Qor::Audio::AudioManager::Play(sound.Get(), nullptr);
}

void ButtonSound::OnReturnedToPool() { Unhook(); }

void ButtonSound::OnDestroy()
{
    Unhook();
    CachedComponent::OnDestroy();
}

void ButtonSound::Unhook()
{
    // The pointer is used only while the listener lives, and is reset either way, so a repeated
    // call does nothing.
    if (hooked && listener)
        hooked->Remove(PlayKey(this));
    hooked = nullptr;
}

} // namespace Qor::UI::Canvas
