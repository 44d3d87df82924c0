#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "foundation/singletons/component_singleton.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_state.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Qor::UI::Window {

// Switches the game's full-screen menus by name. Every menu lives below the manager's
// scene object; exactly one (or none) is current. A switch asked for while the current
// menu is still coming in or going out waits in a queue and runs when the running
// activation has finished. Survives scene loads. Main thread only.
class MenuManager : public ComponentSingleton<MenuManager> {
    RTTR_ENABLE(CachedComponent)
public:
    // One queued switch.
    struct MenuActivationDelegate {
        Engine::Handle<Menu> menu;
        std::function<void()> onCompleted;
        MenuDeactivationType deactivateCurrent = MenuDeactivationType::Deactivate;
    };

    // Authored: the menu activated when the manager starts, and the scene objects of the
    // modal dialogs, woken once when the manager wakes.
    std::string startMenu;
    std::vector<Engine::Handle<Engine::SceneObject>> modalDialogs;

    // Raised just before a menu is activated, and just before one is deactivated.
    Engine::Callback<void(Menu&)> onActivateMenu;
    Engine::Callback<void(Menu&)> onDeactivateMenu;

    // Switches to the menu of that name (none when the name is unknown: the current menu
    // is still handled as asked, then onCompleted runs). onCompleted runs once the
    // switch is done.
    void ActivateMenu(const std::string& menuName, std::function<void()> onCompleted,
                      MenuDeactivationType deactivateCurrent);
    void ActivateMenu(Menu* menu, std::function<void()> onCompleted, MenuDeactivationType deactivateCurrent);
    // Takes the menu out; true when a deactivation was started.
    bool DeactivateMenu(Menu* menu, std::function<void()> onCompleted);
    void DeactivateMenu(const std::string& menuName, std::function<void()> onCompleted);
    // Without transitions, without touching the current menu or the queue.
    bool ActivateMenuImmediately(Menu* menu);
    bool DeactivateMenuImmediately(Menu* menu);

    // The registered menu of that name, or null.
    Menu* GetMenu(const std::string& name) const;
    // A destroyed menu leaves the registry.
    void RemoveMenu(Menu* menu);

    // The menu activated last; null once it was deactivated.
    Menu* CurrentMenu() const { return currentMenu.Get(); }
    // A switch or deactivation is under way; world taps wait for it.
    bool IsPendingTransition() const { return isPendingTransition; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnShutdown() override;

private:
    void ActivateMenuInternal(Menu* menu, std::function<void()> onCompleted);
    void FinishActivation(const std::function<void()>& onCompleted);
    void RegisterMenus();

    std::map<std::string, Engine::Handle<Menu>> menus;
    Engine::Handle<Menu> currentMenu;
    bool isPendingTransition = false;
    std::deque<MenuActivationDelegate> activationQueue;
};

} // namespace Qor::UI::Window
