/*
 * Maps a pointer event kind to the address of the matching callback, so that callers can hook
 * different kinds through the same code. The pointer leads into the listener itself and must not
 * be used after the listener is gone.
 */
#include "ui/framework/canvas/event_trigger_type.h"

#include "engine/core/log.h"

#include <string>

namespace Qor::UI::Canvas {

CanvasEventListener::VoidDelegate* ListenerCallbackOf(CanvasEventListener& listener, EventTriggerType type,
                                                      const Engine::Object* user)
{
    switch (type) {
    case EventTriggerType::PointerEnter:
        return &listener.onPointerEnter;
    case EventTriggerType::PointerExit:
        return &listener.onPointerExit;
    case EventTriggerType::PointerDown:
        return &listener.onPointerDown;
    case EventTriggerType::PointerUp:
        return &listener.onPointerUp;
    case EventTriggerType::PointerClick:
        return &listener.onPointerClick;
    }
    // Reached only by a number cast from outside the five kinds, such as 7.
    Engine::Log::Warning("Pointer event kind " + std::to_string(static_cast<int>(type)) +
                             " is not one the button feedback hooks; nothing is hooked",
                         user);
    return nullptr;
}

} // namespace Qor::UI::Canvas
