/*
 * Runs menu switches as a chain of completion callbacks. A switch announces itself, takes out or
 * hides the current menu, brings the next one in through Menu::Activate and ends in
 * FinishActivation, which starts the music and takes the next entry from activationQueue. A
 * callback may run within the call or frames later and may destroy menus or the manager, so the
 * steps refer to both by handle. currentMenu decides whether a request has to queue, while
 * isPendingTransition and latestRequest only tell callers that something is under way. Menus are
 * registered in OnAwake because OnStart already looks one up by name.
 */
#include "ui/framework/window/menu_manager.h"

#include "device/audio/audio_manager.h"
#include "device/audio/audio_object.h"
#include "device/localization/localizer.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"
#include "ui/framework/window/modal_dialog.h"

#include <fmt/format.h>

#include <utility>

namespace Qor::UI::Window {

void MenuManager::OnAwake()
{
    ComponentSingleton<MenuManager>::OnAwake();
    // Each dialog wakes once, registering itself as its singleton, and starts hidden.
    for (const auto& dialog : modalDialogs) {
        if (Engine::SceneObject* object = dialog.Get()) {
            object->SetActive(true);
            object->SetActive(false);
        }
    }
    RegisterMenus();
    // "OnLocalize" reaches the whole menu tree, hidden dialogs included.
    Localization::Localizer::SetMenuManagerObject([]() -> Engine::SceneObject* {
        // The instance is looked up on every call, so the localizer holds no pointer to a manager
        // that is gone.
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
    // Inactive menus are included, since a menu may be authored switched off. The first menu with
    // a name keeps it; a later one gets no entry and can't be reached by name.
    for (Menu* menu : sceneObject()->GetComponentsInChildren<Menu>(true)) {
        const std::string name = menu->Name();
        if (menus.contains(name)) {
            Engine::Log::Error(fmt::format("MenuManager already contains a menu with the name {}", name), menu);
            continue;
        }
        menu->sceneObject()->SetActive(false);
        menus.emplace(name, menu);
    }
}

void MenuManager::OnStart()
{
    // The editor start menu replaces startMenu only inside the editor, with the flag set and a
    // name given. If the result is empty, the switch goes to no menu, which still sends the
    // MenuSwitchEvent.
    std::string name = startMenu;
    if (Engine::Application::isEditor() && useEditorStartMenu && !editorStartMenu.empty())
        name = editorStartMenu;
    if (name.empty())
        ActivateMenu(static_cast<Menu*>(nullptr), nullptr, MenuDeactivationType::Deactivate);
    else
        ActivateMenu(name, nullptr, MenuDeactivationType::Deactivate);
}

// The numbers keep an older request that finishes late from clearing the flag of a newer one. If
// the callback of request 5 starts switch 6, EndRequest(5) finds latestRequest at 6 and leaves the
// flag set until EndRequest(6). A deactivation that is turned round and never reports back does
// not block the flag either, because the activation that turned it round has the higher number.
std::uint64_t MenuManager::BeginRequest()
{
    isPendingTransition = true;
    return ++latestRequest;
}

void MenuManager::EndRequest(std::uint64_t request)
{
    if (request == latestRequest)
        isPendingTransition = false;
}

void MenuManager::ActivateMenu(const std::string& menuName, std::function<void()> onCompleted,
                               MenuDeactivationType deactivateCurrent)
{
    Menu* menu = GetMenu(menuName);
    if (!menu)
        Engine::Log::Warning(fmt::format("MenuManager: there is no menu with the name {}", menuName), this);
    ActivateMenu(menu, std::move(onCompleted), deactivateCurrent);
}

void MenuManager::ActivateMenu(Menu* menu, std::function<void()> onCompleted, MenuDeactivationType deactivateCurrent)
{
    const std::uint64_t request = BeginRequest();
    Menu* current = currentMenu.Get();
    if (current) {
        // Tested before IsPending, so asking for the current menu runs the callback at once even
        // while that menu is still coming in. No event is sent.
        if (current == menu) {
            if (onCompleted)
                onCompleted();
            EndRequest(request);
            return;
        }
        // There is no EndRequest on this path: the queued request holds the latest number, so the
        // flag stays set until the entry is served under a new one. With A coming in, a request
        // for B waits here; when A has finished, ServeQueue asks for B again and A is then no
        // longer pending.
        if (current->IsPending()) {
            activationQueue.push_back({menu, std::move(onCompleted), deactivateCurrent});
            return;
        }
    }

    // Sent before anything changes, so listeners still find the previous menu current. Either
    // pointer can be null, for a switch to no menu or from none.
    EventSystemExtensions::SendEvent<MenuSwitchEvent>(*EventSystem::Instance(), [&](MenuSwitchEvent& e) {
        e.Menu = menu;
        e.PreviousMenu = current;
    });

    // Refers to the manager and the menus by handle: a continuation that outlives them
    // does nothing.
    const Engine::Handle<MenuManager> self(this);
    // The rest of the switch, run once the current menu has been dealt with. A target destroyed
    // during the tween-out reads as null and takes the path of a switch to no menu, so onCompleted
    // still runs and the request still ends. Since onCompleted is moved out, this must run only
    // once.
    auto proceed = [self, target = Engine::Handle<Menu>(menu), previous = Engine::Handle<Menu>(current),
                    leavesPrevious = current && deactivateCurrent != MenuDeactivationType::None,
                    onCompleted = std::move(onCompleted), request]() mutable {
        if (!self)
            return;
        if (Menu* next = target.Get()) {
            self->ActivateMenuInternal(next, std::move(onCompleted), request);
            return;
        }
        if (onCompleted)
            onCompleted();
        if (!self)
            return;
        // A menu this switch took out or hid is no longer current, and the queue is served
        // as after any finished activation.
        if (leavesPrevious && previous && self->currentMenu == previous)
            self->currentMenu.Reset();
        self->EndRequest(request);
        self->ServeQueue();
    };

    if (current) {
        switch (deactivateCurrent) {
        case MenuDeactivationType::Hide:
            current->Hide();
            break;
        case MenuDeactivationType::Deactivate:
            // currentMenu keeps naming the outgoing menu until proceed runs, so requests made
            // during the tween-out are queued instead of starting a second switch beside this one.
            current->Deactivate(std::move(proceed));
            return;
        case MenuDeactivationType::None:
            break;
        }
    }
    proceed();
}

void MenuManager::ActivateMenuInternal(Menu* menu, std::function<void()> onCompleted, std::uint64_t request)
{
    const Engine::Handle<Menu> target(menu);
    onActivateMenu.Invoke(*menu);
    if (!target) {
        // A listener destroyed the menu: the switch ends here.
        EndRequest(request);
        return;
    }
    // Set before Activate, which may complete within the call; the callbacks must already find the
    // new menu current.
    currentMenu = menu;
    const Engine::Handle<MenuManager> self(this);
    // Holds for a menu that was Active when MenuDeactivationType::Hide switched it off, as hiding
    // keeps the state. It is shown again without a tween, and the switch finishes within this
    // call.
    if (menu->IsActiveOrPending()) {
        menu->Show(true);
        FinishActivation(target, onCompleted);
    } else {
        menu->Activate([self, target, onCompleted = std::move(onCompleted)] {
            if (self)
                self->FinishActivation(target, onCompleted);
        });
    }
    // Cleared once the activation is under way: while the new menu comes in it is the
    // pending current menu, which is what queues further requests.
    if (self)
        EndRequest(request);
}

// The callback may destroy the manager or the menu, so both are checked again after it. A menu
// without music leaves the present music playing. The queue comes last, so a waiting switch starts
// only after this callback and this music.
void MenuManager::FinishActivation(const Engine::Handle<Menu>& menu, const std::function<void()>& onCompleted)
{
    const Engine::Handle<MenuManager> self(this);
    if (onCompleted)
        onCompleted();
    if (!self)
        return;
    if (Menu* shown = menu.Get(); shown && shown->Music())
        PlayMusic(shown->Music());
    ServeQueue();
}

void MenuManager::ServeQueue()
{
    if (activationQueue.empty())
        return;
    // The entry leaves the queue before its switch starts, because that switch may finish within
    // the call and come back here. A menu destroyed while waiting is passed on as null: the
    // current menu is still handled as asked, and the callback still runs.
    MenuActivationDelegate next = std::move(activationQueue.front());
    activationQueue.pop_front();
    ActivateMenu(next.menu.Get(), std::move(next.onCompleted), next.deactivateCurrent);
}

void MenuManager::DeactivateMenu(const std::string& menuName, std::function<void()> onCompleted)
{
    DeactivateMenu(GetMenu(menuName), std::move(onCompleted));
}

// currentMenu is cleared as soon as the deactivation has started, so a switch asked for during the
// tween-out is not queued behind it. A switch back to this same menu then goes through
// Menu::Activate.
bool MenuManager::DeactivateMenu(Menu* menu, std::function<void()> onCompleted)
{
    const std::uint64_t request = BeginRequest();
    // A menu already on its way out counts as done: the callback runs at once, without waiting for
    // that tween to end.
    if (!menu || menu->IsDeactivatedOrPending()) {
        if (onCompleted)
            onCompleted();
        EndRequest(request);
        return false;
    }
    const Engine::Handle<Menu> target(menu);
    onDeactivateMenu.Invoke(*menu);
    if (!target) {
        if (onCompleted)
            onCompleted();
        EndRequest(request);
        return false;
    }
    const Engine::Handle<MenuManager> self(this);
    menu->Deactivate([self, onCompleted = std::move(onCompleted), request] {
        if (onCompleted)
            onCompleted();
        if (self)
            self->EndRequest(request);
    });
    // No longer current from now on, while it is still going out.
    if (target && currentMenu == target)
        currentMenu.Reset();
    return true;
}

bool MenuManager::ActivateMenuImmediately(const std::string& menuName)
{
    return ActivateMenuImmediately(GetMenu(menuName));
}

bool MenuManager::ActivateMenuImmediately(Menu* menu)
{
    // A menu that is still tweening in is refused too, so its running activation is left to finish
    // by itself.
    if (!menu || menu->IsActiveOrPending())
        return false;
    const Engine::Handle<Menu> target(menu);
    onActivateMenu.Invoke(*menu);
    if (!target)
        return false;
    menu->ActivateImmediately();
    currentMenu = menu;
    if (Audio::AudioObject* music = menu->Music())
        PlayMusic(music);
    return true;
}

bool MenuManager::DeactivateMenuImmediately(const std::string& menuName)
{
    return DeactivateMenuImmediately(GetMenu(menuName));
}

bool MenuManager::DeactivateMenuImmediately(Menu* menu)
{
    if (!menu || menu->IsDeactivatedOrPending())
        return false;
    const Engine::Handle<Menu> target(menu);
    onDeactivateMenu.Invoke(*menu);
    if (!target)
        return false;
    menu->DeactivateImmediately();
    if (currentMenu == target)
        currentMenu.Reset();
    return true;
}

Menu* MenuManager::GetMenu(const std::string& name) const
{
    const auto found = menus.find(name);
    return found == menus.end() ? nullptr : found->second.Get();
}

// Searches by pointer and not by name: a menu refused as a duplicate shares its name with the
// registered one, whose entry must stay.
void MenuManager::RemoveMenu(Menu* menu)
{
    for (auto it = menus.begin(); it != menus.end(); ++it) {
        if (it->second.Get() == menu) {
            menus.erase(it);
            return;
        }
    }
}

// Two menus with the same music can follow each other without a restart, because the running
// player already reports that music.
void MenuManager::PlayMusic(Audio::AudioObject* newMusic)
{
    // A handle whose player has moved on to another playback counts as none.
    const Audio::AudioObjectComponent* player = currentMusic.Get();
    if (!player || player->CurrentAudioObject() != newMusic)
        currentMusic = Audio::AudioManager::CrossFadeMusic(newMusic);
}

void MenuManager::OnLocalize()
{
    // Iterates over a copy, so a dialog that changes modalDialogs while refilling itself does not
    // disturb the loop.
    const std::vector<Engine::Handle<Engine::SceneObject>> entries = modalDialogs;
    for (const auto& entry : entries) {
        Engine::SceneObject* object = entry.Get();
        if (object && !object->activeInHierarchy())
            if (auto* dialog = dynamic_cast<ModalDialog*>(DialogOf(object)))
                dialog->OnLocalize();
    }
}

IModalDialog* MenuManager::DialogOf(const Engine::SceneObject* entry)
{
    return entry ? entry->GetComponent<IModalDialog>() : nullptr;
}

// Stops at the first dialog for which test returns true. Entries whose object is gone are skipped
// silently, and an entry after the hit is not looked at, so it gives no warning either.
template <class F>
bool MenuManager::AnyDialog(F&& test) const
{
    for (const auto& entry : modalDialogs) {
        Engine::SceneObject* object = entry.Get();
        if (!object)
            continue;
        IModalDialog* dialog = DialogOf(object);
        if (!dialog) {
            Engine::Log::Warning(object->name() + " - is not of type IModalDialog!", object);
            continue;
        }
        if (test(*dialog))
            return true;
    }
    return false;
}

bool MenuManager::IsAnyDialogActive() const
{
    return AnyDialog([](IModalDialog& dialog) { return dialog.IsActive(); });
}

bool MenuManager::IsAnyBlockingDialogActive() const
{
    return AnyDialog([](IModalDialog& dialog) { return dialog.IsActive() && dialog.UseBackButton(); });
}

void MenuManager::CloseAllDialogs()
{
    AnyDialog([](IModalDialog& dialog) {
        if (dialog.IsActive())
            dialog.HideImmediately();
        // Returning false keeps the walk going, so every dialog is reached and not just the first
        // active one.
        return false;
    });
}

// An empty predicate matches nothing and gives null.
IModalDialog* MenuManager::FindFirstModalDialog(const std::function<bool(IModalDialog&)>& predicate) const
{
    for (const auto& entry : modalDialogs)
        if (IModalDialog* dialog = DialogOf(entry.Get()); dialog && predicate && predicate(*dialog))
            return dialog;
    return nullptr;
}

IModalDialog* MenuManager::GetModalDialog(const std::string& name) const
{
    // The first object with the name decides: if it has no dialog component the result is null,
    // even if a later entry has the same name.
    for (const auto& entry : modalDialogs)
        if (Engine::SceneObject* object = entry.Get(); object && object->name() == name)
            return DialogOf(object);
    return nullptr;
}

Engine::SceneObject* MenuManager::GetModalDialog(const rttr::type& type) const
{
    for (const auto& entry : modalDialogs) {
        Engine::SceneObject* object = entry.Get();
        if (!object)
            continue;
        bool found = false;
        object->VisitDepthFirst(true, [&](const Engine::SceneObject& node) {
            found = node.GetComponent(type) != nullptr;
            // The walk ends at the first hit; going on would let the next node overwrite found
            // with false.
            return !found;
        });
        if (found)
            return object;
    }
    return nullptr;
}

} // namespace Qor::UI::Window
