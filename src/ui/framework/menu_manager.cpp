/*
 * Keeps the registry of menus and carries out switches between them. ActivateMenu queues a request
 * while the current menu is pending; otherwise it announces the switch, treats the old menu as
 * asked and lets ActivateMenuInternal bring in the new one. FinishActivation then runs the
 * caller's completion and starts the next queued request. Callbacks that can run after a tween
 * hold handles, since a menu or the manager may be gone by then.
 */
#include "ui/framework/menu_manager.h"

#include "device/localization/localizer.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"

#include <fmt/format.h>

namespace Qor::UI::Window {

void MenuManager::OnAwake()
{
    // Each dialog wakes once, registering itself as its singleton, and starts hidden.
    for (const auto& dialog : modalDialogs) {
        if (Engine::SceneObject* object = dialog.Get()) {
            object->SetActive(true);
            object->SetActive(false);
        }
    }
    RegisterMenus();
    // The manager is looked up on each call instead of captured, so the function gives null once
    // there is none.
    Localization::Localizer::SetMenuManagerObject([]() -> Engine::SceneObject* {
        MenuManager* manager = MenuManager::Instance();
        return manager ? manager->sceneObject() : nullptr;
    });
}

void MenuManager::OnShutdown()
{
    Localization::Localizer::SetMenuManagerObject(nullptr);
}

void MenuManager::RegisterMenus()
{
    menus.clear();
    for (Menu* menu : sceneObject()->GetComponentsInChildren<Menu>(true)) {
        const std::string name = menu->Name();
        // The first menu found under a name keeps it; later ones are logged and stay out of the
        // registry.
        if (menus.contains(name)) {
            Engine::Log::Error(fmt::format("MenuManager already contains a menu with the name {}", name));
            continue;
        }
        // Switched off to match the Deactivated state a menu is constructed with.
        menu->sceneObject()->SetActive(false);
        menus.emplace(name, menu);
    }
}

void MenuManager::OnStart()
{
    // An unregistered startMenu gives null, and then no menu is activated.
    ActivateMenu(GetMenu(startMenu), nullptr, MenuDeactivationType::Deactivate);
}

void MenuManager::ActivateMenu(const std::string& menuName, std::function<void()> onCompleted,
                               MenuDeactivationType deactivateCurrent)
{
    ActivateMenu(GetMenu(menuName), std::move(onCompleted), deactivateCurrent);
}

void MenuManager::ActivateMenu(Menu* menu, std::function<void()> onCompleted, MenuDeactivationType deactivateCurrent)
{
    isPendingTransition = true;
    Menu* current = currentMenu.Get();
    if (current) {
        // Tested before the pending check, so asking again for a menu that is still coming in
        // completes at once instead of queueing, and no switch event is sent.
        if (current == menu) {
            if (onCompleted)
                onCompleted();
            isPendingTransition = false;
            return;
        }
        // While A is coming in, a request for B is stored here; A's completion reaches
        // FinishActivation, which starts B.
        if (current->IsPending()) {
            activationQueue.push_back({menu, std::move(onCompleted), deactivateCurrent});
            return;
        }
    }

    // Sent before the old menu is touched, so currentMenu is still the previous one.
    EventSystemExtensions::SendEvent<MenuSwitchEvent>(*EventSystem::Instance(), [&](MenuSwitchEvent& e) {
        e.Menu = menu;
        e.PreviousMenu = current;
    });

    Engine::Handle<Menu> target(menu);
    auto proceed = [this, target, hadTarget = menu != nullptr, onCompleted = std::move(onCompleted)]() mutable {
        // A null request and a target destroyed while the old menu went out end alike: just the
        // completion runs.
        if (hadTarget && target) {
            ActivateMenuInternal(target.Get(), std::move(onCompleted));
            return;
        }
        if (onCompleted)
            onCompleted();
        isPendingTransition = false;
    };

    if (current) {
        switch (deactivateCurrent) {
        // Hiding leaves the old menu's state as it was, so an Active one stays Active while out of
        // sight.
        case MenuDeactivationType::Hide:
            current->Hide();
            break;
        case MenuDeactivationType::Deactivate: {
            Engine::Handle<MenuManager> self(this);
            // proceed holds a plain this, so the handle has to be checked before it runs. The
            // return below keeps it from running a second time.
            current->Deactivate([self, proceed = std::move(proceed)]() mutable {
                if (self)
                    proceed();
            });
            return;
        }
        case MenuDeactivationType::None:
            break;
        }
    }
    proceed();
}

void MenuManager::ActivateMenuInternal(Menu* menu, std::function<void()> onCompleted)
{
    onActivateMenu.Invoke(*menu);
    // Set before Activate, so a request made during the tween finds this menu pending.
    currentMenu = menu;
    // A menu that was merely hidden is shown again without OnActivate, a tween or its completion
    // event.
    if (menu->IsActiveOrPending()) {
        menu->Show(true);
        FinishActivation(onCompleted);
    } else {
        Engine::Handle<MenuManager> self(this);
        menu->Activate([self, onCompleted = std::move(onCompleted)] {
            if (self)
                self->FinishActivation(onCompleted);
        });
    }
    // Cleared once the activation is under way: while the new menu comes in it is the
    // pending current menu, which is what queues further requests.
    isPendingTransition = false;
}

void MenuManager::FinishActivation(const std::function<void()>& onCompleted)
{
    if (onCompleted)
        onCompleted();
    if (activationQueue.empty())
        return;
    // Taken off before it starts, because an instant switch comes back here within the call. With
    // B and C queued, B is activated first, and its completion starts C.
    MenuActivationDelegate next = std::move(activationQueue.front());
    activationQueue.pop_front();
    ActivateMenu(next.menu.Get(), std::move(next.onCompleted), next.deactivateCurrent);
}

bool MenuManager::DeactivateMenu(Menu* menu, std::function<void()> onCompleted)
{
    isPendingTransition = true;
    // A menu already on its way out also counts as done: onCompleted runs now, not when its tween
    // ends.
    if (!menu || menu->IsDeactivatedOrPending()) {
        if (onCompleted)
            onCompleted();
        isPendingTransition = false;
        return false;
    }
    onDeactivateMenu.Invoke(*menu);
    // No longer current from now on, while it is still going out.
    if (currentMenu.Get() == menu)
        currentMenu.Reset();
    Engine::Handle<MenuManager> self(this);
    menu->Deactivate([self, onCompleted = std::move(onCompleted)] {
        // Runs even if the manager is gone; only the flag needs it alive.
        if (onCompleted)
            onCompleted();
        if (self)
            self->isPendingTransition = false;
    });
    return true;
}

void MenuManager::DeactivateMenu(const std::string& menuName, std::function<void()> onCompleted)
{
    DeactivateMenu(GetMenu(menuName), std::move(onCompleted));
}

bool MenuManager::ActivateMenuImmediately(Menu* menu)
{
    if (!menu || menu->IsActiveOrPending())
        return false;
    onActivateMenu.Invoke(*menu);
    menu->ActivateImmediately();
    // The former current menu is neither hidden nor deactivated, and no switch event is sent.
    currentMenu = menu;
    return true;
}

bool MenuManager::DeactivateMenuImmediately(Menu* menu)
{
    if (!menu || menu->IsDeactivatedOrPending())
        return false;
    onDeactivateMenu.Invoke(*menu);
    menu->DeactivateImmediately();
    if (currentMenu.Get() == menu)
        currentMenu.Reset();
    return true;
}

Menu* MenuManager::GetMenu(const std::string& name) const
{
    const auto found = menus.find(name);
    return found == menus.end() ? nullptr : found->second.Get();
}

void MenuManager::RemoveMenu(Menu* menu)
{
    // Searched by pointer, not by name, so destroying a refused duplicate leaves the menu that
    // holds the name registered.
    for (auto it = menus.begin(); it != menus.end(); ++it) {
        if (it->second.Get() == menu) {
            menus.erase(it);
            return;
        }
    }
}

} // namespace Qor::UI::Window
