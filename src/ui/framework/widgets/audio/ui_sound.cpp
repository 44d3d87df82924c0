/*
 * Compares each widget notification with the one configured trigger and plays the sound on a
 * match.
 */
#include "ui/framework/widgets/audio/ui_sound.h"

#include "device/audio/audio_manager.h"
#include "engine/ui/widgets/ui_camera.h"

namespace Qor::Legacy::WidgetExtensions::UI::Audio {

void UISound::Play()
{
    if (audioObject)
        Qor::Audio::AudioManager::Play(audioObject.Get(), nullptr);
}

void UISound::OnHover(bool over)
{
    if (!enabled())
        return;
    // Only an OnMouseOver trigger checks and updates isOver; an OnMouseOut one plays on every
    // hover-out, repeated or not. The hover-out still has to be recorded here, or the next
    // hover-in would count as a repeat.
    if (trigger == Trigger::OnMouseOver) {
        if (isOver == over)
            return;
        isOver = over;
    }
    if (trigger == (over ? Trigger::OnMouseOver : Trigger::OnMouseOut))
        Play();
}

void UISound::OnPress(bool pressed)
{
    if (!enabled())
        return;
    if (trigger == Trigger::OnPress) {
        if (isOver == pressed)
            return;
        isOver = pressed;
    }
    if (trigger == (pressed ? Trigger::OnPress : Trigger::OnRelease))
        Play();
}

void UISound::OnClick()
{
    if (enabled() && trigger == Trigger::OnClick)
        Play();
}

void UISound::OnSelect(bool selected)
{
    if (!enabled())
        return;
    // Losing the selection counts as a hover-out under any scheme, but gaining it counts as a
    // hover only with a controller.
    if (!selected || Engine::Widgets::UiCamera::currentScheme() == Engine::Widgets::ControlScheme::Controller)
        OnHover(selected);
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Audio
