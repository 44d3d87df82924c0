/*
 * Puts UI elements where they belong on screen in two independent ways. The AttachToMenu overloads
 * share Attach, which reparents the element under a named menu. The WorldToViewport overloads
 * project a world point through a camera and turn the result into a local position.
 */
#include "ui/framework/widgets/extension/ui_extension.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/ui_camera.h"
#include "engine/ui/widgets/ui_root.h"
#include "engine/ui/widgets/widget.h"
#include "engine/ui/widgets/widget_anchor.h"
#include "ui/framework/widgets/ui_base.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"

namespace Qor::Legacy::WidgetExtensions::Extension {

void UIExtension::Attach(Engine::Component& element, const std::string& menuName)
{
    auto* manager = Qor::UI::Window::MenuManager::Instance();
    if (!manager)
        return;
    Qor::UI::Window::Menu* menu = manager->GetMenu(menuName);
    Engine::SceneObject* object = element.sceneObject();
    if (!menu) {
        // The element goes with its object, so callers must not keep using it after passing an
        // unknown menu name.
        Engine::Object::Destroy(object);
        return;
    }
    Engine::SceneObject* menuObject = menu->sceneObject();
    // The `true` lets an inactive panel be found too, so a menu that is not showing can still take
    // elements.
    auto* panel = menuObject->GetComponentInChildren<Engine::Widgets::Panel>(true);
    Engine::Transform* parent = panel ? panel->transform() : menuObject->transform();
    Engine::Transform* t = element.transform();
    t->SetParent(parent);
    // Set after the parent, so the scale of 1 is relative to the new one.
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Widgets::UiCamera* uiCamera = Engine::Widgets::UiCamera::FindCameraForLayer(object->layer());
    if (!uiCamera)
        return;
    if (auto* anchor = object->GetComponent<Engine::Widgets::WidgetAnchor>())
        anchor->uiCamera = uiCamera->camera();
}

void UIExtension::AttachToMenu(UI::UIBase& element, const std::string& menuName) { Attach(element, menuName); }

void UIExtension::AttachToMenu(Engine::Widgets::Widget& element, const std::string& menuName)
{
    Attach(element, menuName);
}

void UIExtension::WorldToViewport(UI::UIBase& element, const Engine::Vector3& worldPosition)
{
    WorldToViewport(element, worldPosition, Engine::Camera::main());
}

void UIExtension::WorldToViewport(UI::UIBase& element, const Engine::Vector3& worldPosition, Engine::Camera* camera)
{
    const Engine::Widgets::UiRoot* root = UI::UIBase::Root();
    if (!camera || !root)
        return;
    const float h = static_cast<float>(root->activeHeight());
    const Engine::Vector3 p = camera->WorldToViewportPoint(worldPosition);
    // Viewport coordinates run from 0 to 1; this maps them to -1 to 1, so the middle of the view
    // becomes 0.
    const float vx = p.x * 2.0f - 1.0f;
    const float vy = p.y * 2.0f - 1.0f;
    // Both sides are cast because integer division would turn 1920 / 1080 into 1.
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // With a root height of 720 on a 1920 by 1080 screen, viewport point (0.75, 0.5) gives vx 0.5
    // and vy 0, hence the position (320, 0, 0).
    element.transform()->SetLocalPosition({aspect * h * 0.5f * vx, h * 0.5f * vy, 0.0f});
}

} // namespace Qor::Legacy::WidgetExtensions::Extension
