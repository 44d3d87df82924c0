#pragma once

#include "engine/math/vector3.h"

#include <string>

namespace Engine {
class Camera;
class Component;
} // namespace Engine
namespace Engine::Widgets {
class Widget;
}
namespace Qor::Legacy::WidgetExtensions::UI {
class UIBase;
}

namespace Qor::Legacy::WidgetExtensions::Extension {

// Places a UI element into a menu's hierarchy, or over a world position.
class UIExtension {
public:
    UIExtension() = delete;

    // Nothing without a menu manager. A menu name it does not hold destroys the element's
    // object. Otherwise the element goes below the first panel of the menu (or the menu's
    // object) at scale 1, and its toolkit anchor, if any, follows the UI camera of its layer.
    static void AttachToMenu(UI::UIBase& element, const std::string& menuName);
    static void AttachToMenu(Engine::Widgets::Widget& element, const std::string& menuName);

    // Through the engine's main camera.
    static void WorldToViewport(UI::UIBase& element, const Engine::Vector3& worldPosition);
    // The element's local position over the world position as the camera sees it, in the UI
    // root's units; nothing without a camera or a root.
    static void WorldToViewport(UI::UIBase& element, const Engine::Vector3& worldPosition, Engine::Camera* camera);

private:
    static void Attach(Engine::Component& element, const std::string& menuName);
};

} // namespace Qor::Legacy::WidgetExtensions::Extension
