#pragma once

#include "engine/platform/desktop/sdl_input_translator.h"

union SDL_Event;

namespace Engine::Desktop {

class GlWindow;

// Each frame's SDL events, before the frame runs: input goes to the translator and from
// there, as the frame's report, to the engine's input; the window's size and density go to
// the screen; focus and minimising become the application's focus and pause notices; a
// close (of the window or by the system) asks for the quit sequence as Application::Quit does.
class SdlEventPump {
public:
    explicit SdlEventPump(GlWindow& window);

    // Handles every waiting SDL event, then queues the frame's input report.
    void Pump();
    // One event, as Pump handles it.
    void Handle(const SDL_Event& event);
    // Hands the input gathered so far to the engine as the next frame's report.
    void QueueFrameInput();

private:
    void SyncScreen();

    GlWindow& window_;
    SdlInputTranslator input_;
};

} // namespace Engine::Desktop
