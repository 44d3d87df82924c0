/*
 * Passes the engine's quit, pause and focus notices on to the rest of the program, first through a
 * static callback and then as an event on the bus. The pause and focus handlers drop the notice in
 * the editor, whereas quitting is announced there too.
 */
#include "device/watchers/detect_application_quit.h"

#include "engine/core/application.h"
#include "engine/reflection/registration.h"
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"

namespace Qor::Platform {

// Has no editor check of its own, so a direct call announces the pause even in the editor.
// Callback listeners have finished before the event is sent.
void DetectApplicationQuit::RaiseApplicationPauseEvent(bool paused)
{
    OnApplicationPauseEvent.Invoke(paused);
    EventSystemExtensions::SendEvent<ApplicationPauseEvent>(*EventSystem::Instance(),
                                                           [paused](ApplicationPauseEvent& e) { e.IsPaused = paused; });
}

void DetectApplicationQuit::RaiseApplicationFocusEvent(bool focus)
{
    OnApplicationFocusEvent.Invoke(focus);
    EventSystemExtensions::SendEvent<ApplicationFocusEvent>(*EventSystem::Instance(),
                                                           [focus](ApplicationFocusEvent& e) { e.IsFocused = focus; });
}

// Does not call the base handler, so whatever that does on quit is left out here.
void DetectApplicationQuit::OnApplicationQuit()
{
    OnApplicationQuitEvent.Invoke();
    EventSystemExtensions::SendEvent<ApplicationQuitEvent>(*EventSystem::Instance());
}

void DetectApplicationQuit::OnApplicationPause(bool paused)
{
    if (!Engine::Application::isEditor())
        RaiseApplicationPauseEvent(paused);
}

void DetectApplicationQuit::OnApplicationFocus(bool focused)
{
    if (!Engine::Application::isEditor())
        RaiseApplicationFocusEvent(focused);
}

} // namespace Qor::Platform

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Qor::Platform::DetectApplicationQuit>("Qor.Platform.DetectApplicationQuit");
}
