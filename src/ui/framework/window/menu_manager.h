#pragma once

#include "device/audio/audio_object_component.h"
#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "foundation/singletons/component_singleton.h"
#include "ui/framework/window/imodal_dialog.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_state.h"

#include <rttr/type.h>

#include <cstdint>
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
// activation has finished. Holds the scene's modal dialogs. Survives scene loads. Main
// thread only; callbacks may switch again from inside a switch.
class MenuManager : public ComponentSingleton<MenuManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // One queued switch.
    struct MenuActivationDelegate {
        Engine::Handle<Menu> menu;
        std::function<void()> onCompleted;
        MenuDeactivationType deactivateCurrent = MenuDeactivationType::Deactivate;
    };
    using MenuEvent = Engine::Callback<void(Menu&)>;

    // Authored: the menu activated when the manager starts (inside the editor, the editor
    // start menu instead when asked for), and the scene objects of the modal dialogs.
    std::string startMenu;
    std::string editorStartMenu;
    bool useEditorStartMenu = false;
    std::vector<Engine::Handle<Engine::SceneObject>> modalDialogs;

    // Raised just before a menu is activated, and just before one is deactivated.
    MenuEvent onActivateMenu;
    MenuEvent onDeactivateMenu;

    // Switches to the menu of that name; an unknown name is a warning, and the current
    // menu is still handled as asked. onCompleted runs once the switch is done.
    void ActivateMenu(const std::string& menuName, std::function<void()> onCompleted,
                      MenuDeactivationType deactivateCurrent);
    void ActivateMenu(Menu* menu, std::function<void()> onCompleted, MenuDeactivationType deactivateCurrent);
    void DeactivateMenu(const std::string& menuName, std::function<void()> onCompleted);
    // Tweens the menu out; true when a deactivation was started.
    bool DeactivateMenu(Menu* menu, std::function<void()> onCompleted);
    // Without transitions, without touching the previous menu, the queue or the switch event.
    bool ActivateMenuImmediately(const std::string& menuName);
    bool ActivateMenuImmediately(Menu* menu);
    bool DeactivateMenuImmediately(const std::string& menuName);
    bool DeactivateMenuImmediately(Menu* menu);

    // The registered menu of that name, or null.
    Menu* GetMenu(const std::string& name) const;
    // A destroyed menu leaves the registry.
    void RemoveMenu(Menu* menu);
    // Cross-fades to the music unless it is what the manager's music player plays already.
    void PlayMusic(Audio::AudioObject* newMusic);

    // The menu activated last; null once it was deactivated.
    Menu* CurrentMenu() const { return currentMenu.Get(); }
    // A switch or deactivation is under way; world taps wait for it.
    bool IsPendingTransition() const { return isPendingTransition; }

    // The dialog registry, over modalDialogs in order.
    bool IsAnyDialogActive() const;
    bool IsAnyBlockingDialogActive() const;
    void CloseAllDialogs();
    IModalDialog* FindFirstModalDialog(const std::function<bool(IModalDialog&)>& predicate) const;
    IModalDialog* GetModalDialog(const std::string& name) const;
    // The first entry with a component of the type (or a derived one) on its object or
    // below, inactive ones included.
    Engine::SceneObject* GetModalDialog(const rttr::type& type) const;
    template <class T>
    T* GetModalDialog() const
    {
        for (const auto& entry : modalDialogs)
            if (Engine::SceneObject* object = entry.Get(); object && object->GetComponentInChildren<T>(true))
                return dynamic_cast<T*>(DialogOf(object));
        return nullptr;
    }
    // The dialog of the entry's object, or null.
    static IModalDialog* DialogOf(const Engine::SceneObject* entry);

    // The language changed. The announcement reaches the active objects of the menu tree;
    // the manager passes it on to the hidden dialogs, which fill themselves anew too.
    void OnLocalize();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnShutdown() override;

private:
    void ActivateMenuInternal(Menu* menu, std::function<void()> onCompleted, std::uint64_t request);
    // The callback, the menu's music, then the next queued request.
    void FinishActivation(const Engine::Handle<Menu>& menu, const std::function<void()>& onCompleted);
    void ServeQueue();
    void RegisterMenus();
    std::uint64_t BeginRequest();
    // Only the latest switch or deactivation lets world taps through again.
    void EndRequest(std::uint64_t request);
    // Each dialog entry, warning about an entry without a dialog.
    template <class F>
    bool AnyDialog(F&& test) const;

    std::map<std::string, Engine::Handle<Menu>> menus;
    Engine::Handle<Menu> currentMenu;
    bool isPendingTransition = false;
    std::uint64_t latestRequest = 0;
    std::deque<MenuActivationDelegate> activationQueue;
    Audio::AudioObjectHandle currentMusic;
};

} // namespace Qor::UI::Window
