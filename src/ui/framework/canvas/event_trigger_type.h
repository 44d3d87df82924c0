#pragma once

#include "ui/framework/canvas/canvas_event_listener.h"

namespace Qor::UI::Canvas {

// The pointer event kinds, numbered as the canvas UI numbers them; the button feedback
// components use these five.
enum class EventTriggerType : int { PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4 };

// The listener callback that reports the kind, or null (logged, naming `user`) for any
// other kind.
CanvasEventListener::VoidDelegate* ListenerCallbackOf(CanvasEventListener& listener, EventTriggerType type,
                                                      const Engine::Object* user);

} // namespace Qor::UI::Canvas
