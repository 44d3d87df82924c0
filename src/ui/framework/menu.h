#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/cached_component.h"
#include "ui/framework/iwindow.h"
#include "ui/framework/menu_state.h"

#include <functional>
#include <string>

namespace Qor::UI::Window {

// One full-screen window on the root object of a screen. The menu manager drives it.
//
// A menu takes its time to come in and go out through TweenIn and TweenOut. Menus
// without transitions (all of them, until the canvas UI draws) finish both at once, so
// an activation or deactivation completes within the call.
class Menu : public CachedComponent, public IWindow {
    RTTR_ENABLE(CachedComponent)
public:
    // Raised when the menu has become Active, and when it has become Deactivated.
    Engine::Callback<void(IWindow&)> OnActivationCompleted;
    Engine::Callback<void(IWindow&)> OnDeactivationCompleted;

    MenuState State() const { return state; }
    void SetState(MenuState value) { state = value; }
    bool IsActive() const { return state == MenuState::Active; }
    bool IsActiveOrPending() const { return IsActive() || state == MenuState::PendingActivation; }
    bool IsDeactivated() const { return state == MenuState::Deactivated; }
    bool IsDeactivatedOrPending() const { return IsDeactivated() || state == MenuState::PendingDeactivation; }

    Engine::SceneObject* Object() override;
    bool IsPending() const override;
    std::string Name() const override;

    // Shows the menu and brings it in; onComplete runs once it is Active. An Active menu
    // completes at once.
    virtual void Activate(std::function<void()> onComplete);
    // Takes the menu out and deactivates it; onComplete runs once it is Deactivated. A
    // Deactivated menu completes at once.
    virtual void Deactivate(std::function<void()> onComplete);
    // Shown and Active at once, without OnActivate.
    virtual void ActivateImmediately();
    // Hidden and Deactivated at once.
    virtual void DeactivateImmediately();
    // Switch the scene object on or off; the state stays.
    virtual void Show(bool skipTransitions);
    virtual void Hide();

    void OnDestroy() override;

protected:
    // Runs during Activate, after the menu was shown.
    virtual void OnActivate() {}
    // Bring the menu's transitions in or out, then call done. Without transitions that
    // is at once.
    virtual void TweenIn(std::function<void()> done);
    virtual void TweenOut(std::function<void()> done);

private:
    MenuState state = MenuState::Deactivated;
};

} // namespace Qor::UI::Window
