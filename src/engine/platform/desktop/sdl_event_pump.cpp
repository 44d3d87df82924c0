/*
 * Drains SDL's queue and sorts each event: quit and window events act at once on Application or
 * Screen, and the rest goes to the translator, which gathers it until the frame's report is
 * queued. SyncScreen hands the window's size to both the translator and the Screen, first at
 * construction and then when the size or display changes.
 */
#include "engine/platform/desktop/sdl_event_pump.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/platform/desktop/gl_window.h"
#include "engine/rendering/screen.h"

#include <SDL.h>

namespace Engine::Desktop {

SdlEventPump::SdlEventPump(GlWindow& window) : window_(window) { SyncScreen(); }

void SdlEventPump::SyncScreen()
{
    if (!window_.ok())
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &width, &height);
    const int widthPx = window_.widthPx();
    const int heightPx = window_.heightPx();
    input_.SetWindowSize(width, height, widthPx, heightPx);
    // A zero size is held back from the Screen, and an unchanged one makes no call.
    if (widthPx > 0 && heightPx > 0 && (widthPx != Screen::width() || heightPx != Screen::height()))
        Screen::SetResolution(widthPx, heightPx);
    const float dpi = window_.displayDpi();
    if (dpi != Screen::dpi())
        Screen::SetDpi(dpi);
}

void SdlEventPump::Handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT) {
        Application::Quit();
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        // Events of another window are dropped, so closing that one does not quit.
        if (event.window.windowID != window_.windowId())
            return;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: SyncScreen(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::SendFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SendFocus(true); break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::SendPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: Application::SendPause(false); break;
        default: break;
        }
        return;
    }
    input_.Feed(event);
}

void SdlEventPump::QueueFrameInput() { Input::Enqueue(input_.TakeFrame()); }

void SdlEventPump::Pump()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
    // Queued even when no event came, because held keys and resting fingers are reported every
    // frame.
    QueueFrameInput();
}

} // namespace Engine::Desktop
