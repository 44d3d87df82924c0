/*
 * Moves a menu between its states. Activate and Deactivate set a pending state, start the tween
 * and settle the state in its done callback; the immediate variants settle it directly. The
 * default tweens call done in place, and an override has to call it too, or the menu stays
 * pending.
 */
#include "ui/framework/menu.h"

#include "engine/core/scene_object.h"
#include "foundation/extensions/scene_object_extension.h"
#include "ui/framework/menu_manager.h"

namespace Qor::UI::Window {

Engine::SceneObject* Menu::Object()
{
    return sceneObject();
}

bool Menu::IsPending() const
{
    return state == MenuState::PendingDeactivation || state == MenuState::PendingActivation;
}

std::string Menu::Name() const
{
    return sceneObject()->name();
}

void Menu::Activate(std::function<void()> onComplete)
{
    if (state == MenuState::Active) {
        if (onComplete)
            onComplete();
        OnActivationCompleted.Invoke(*this);
        return;
    }
    state = MenuState::PendingActivation;
    Show(false);
    OnActivate();
    // A tween may outlast the menu, so the callback holds a handle and drops the completion when
    // the menu is gone.
    Engine::Handle<Menu> self(this);
    TweenIn([self, onComplete = std::move(onComplete)] {
        if (!self)
            return;
        self->state = MenuState::Active;
        if (onComplete)
            onComplete();
        // Checked again because onComplete may have destroyed the menu.
        if (self)
            self->OnActivationCompleted.Invoke(*self);
    });
}

void Menu::Deactivate(std::function<void()> onComplete)
{
    if (state == MenuState::Deactivated) {
        if (onComplete)
            onComplete();
        OnDeactivationCompleted.Invoke(*this);
        return;
    }
    state = MenuState::PendingDeactivation;
    Engine::Handle<Menu> self(this);
    TweenOut([self, onComplete = std::move(onComplete)] {
        if (self)
            self->DeactivateImmediately();
        // Runs even when the menu was destroyed on its way out, unlike in Activate, so a switch
        // waiting for it can go on. The deactivation event has been raised by then.
        if (onComplete)
            onComplete();
    });
}

void Menu::ActivateImmediately()
{
    Show(true);
    state = MenuState::Active;
    OnActivationCompleted.Invoke(*this);
}

void Menu::DeactivateImmediately()
{
    Hide();
    state = MenuState::Deactivated;
    OnDeactivationCompleted.Invoke(*this);
}

void Menu::Show(bool /*skipTransitions*/)
{
    Extensions::SceneObjectExtension::SetActiveAndNotifyChildren(sceneObject(), true);
}

void Menu::Hide()
{
    Extensions::SceneObjectExtension::SetActiveAndNotifyChildren(sceneObject(), false);
}

void Menu::OnDestroy()
{
    // At shutdown the registry is left alone.
    if (IsApplicationShuttingDown())
        return;
    if (MenuManager* manager = MenuManager::Instance())
        manager->RemoveMenu(this);
}

void Menu::TweenIn(std::function<void()> done)
{
    done();
}

void Menu::TweenOut(std::function<void()> done)
{
    done();
}

} // namespace Qor::UI::Window
