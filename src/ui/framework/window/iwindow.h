#pragma once

#include "engine/core/callback.h"

#include <rttr/rttr_enable.h>

#include <string>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Qor::UI::Window {

// What menus and modal dialogs have in common.
class IWindow {
    RTTR_ENABLE()
public:
    using WindowEvent = Engine::Callback<void(IWindow&)>;

    virtual ~IWindow() = default;
    // Raised when the window has been shown, and when it has been hidden (add and remove).
    virtual WindowEvent& OnActivationCompleted() = 0;
    virtual WindowEvent& OnDeactivationCompleted() = 0;
    // The window's scene object.
    virtual Engine::SceneObject* Object() = 0;
    // A show or hide is under way.
    virtual bool IsPending() const = 0;
    // The scene object's name.
    virtual std::string Name() const = 0;
    // Whether the player can use the window's controls.
    virtual void SetInteractable(bool interactable) = 0;
};

} // namespace Qor::UI::Window
