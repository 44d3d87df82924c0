#pragma once

#include "engine/core/object.h"

namespace Engine {
class CanvasGroup;
class SceneObject;
} // namespace Engine

namespace Qor::UI::Window {

// Switches the controls of a window on or off: the canvas group on the window's object
// (looked up once, into the window's cache), and the interactable listeners, scroll views
// and scroll bars below it, inactive ones included. Menus and modal dialogs share it.
class WindowInteractable {
public:
    WindowInteractable() = delete;

    static void Set(Engine::SceneObject* window, Engine::Handle<Engine::CanvasGroup>& cachedCanvasGroup,
                    bool& canvasGroupSearched, bool interactable);
};

} // namespace Qor::UI::Window
