#pragma once

#include <string>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Qor::UI::Window {

// What menus and modal dialogs have in common.
class IWindow {
public:
    virtual ~IWindow() = default;
    // The window's scene object.
    virtual Engine::SceneObject* Object() = 0;
    // A show or hide is under way.
    virtual bool IsPending() const = 0;
    // The scene object's name.
    virtual std::string Name() const = 0;
};

} // namespace Qor::UI::Window
