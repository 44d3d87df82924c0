#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/cached_component.h"
#include "ui/framework/window/iwindow.h"
#include "ui/framework/window/menu_state.h"
#include "ui/framework/window/transition/itransition_container.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Qor::Audio {
class AudioObject;
} // namespace Qor::Audio

namespace Qor::UI::Window {

// One full-screen window on the root object of a screen, with a state, optional music and
// the transitions of its children, which it tweens in and out together. The menu manager
// drives it. Without transitions an activation or deactivation completes within the call.
class Menu : public CachedComponent, public IWindow, public Transition::ITransitionContainer {
    RTTR_ENABLE(Qor::CachedComponent, Qor::UI::Window::IWindow)
public:
    // Authored: the music started when the menu is activated, and whether the callbacks of
    // an activation and a deactivation wait for the end of the tween.
    Engine::Handle<Audio::AudioObject> music;
    bool waitTweenIn = true;
    bool waitTweenOut = true;

    MenuState State() const { return state; }
    void SetState(MenuState value) { state = value; }
    Audio::AudioObject* Music() const;
    bool IsActive() const { return state == MenuState::Active; }
    bool IsActiveOrPending() const { return IsActive() || state == MenuState::PendingActivation; }
    bool IsDeactivated() const { return state == MenuState::Deactivated; }
    bool IsDeactivatedOrPending() const { return IsDeactivated() || state == MenuState::PendingDeactivation; }

    // Raised when the menu has become Active, and when it has become Deactivated.
    WindowEvent& OnActivationCompleted() override { return activationCompleted; }
    WindowEvent& OnDeactivationCompleted() override { return deactivationCompleted; }
    Engine::SceneObject* Object() override;
    bool IsPending() const override;
    std::string Name() const override;
    // Collected once, on first use, from the menu's object and its children, inactive
    // ones included.
    const Transition::TransitionList& Transitions() override;
    void SetInteractable(bool interactable) override;

    // Shows the menu and tweens it in; onComplete runs once when it is Active (at once
    // without waitTweenIn). An Active menu completes at once. Asked again while it comes
    // in, the tween-in is played on and every caller's callback runs once at its end; a
    // deactivation meanwhile turns it round, and the activation then never completes.
    virtual void Activate(std::function<void()> onComplete);
    // Tweens the menu out and deactivates it, the same way round.
    virtual void Deactivate(std::function<void()> onComplete);
    // Hidden and Deactivated at once.
    virtual void DeactivateImmediately();
    // Shown and Active at once, without OnActivate.
    virtual void ActivateImmediately();
    // Switch the scene object off or on; the state stays. skipTransitions puts every
    // transition at its shown end.
    virtual void Hide();
    virtual void Show(bool skipTransitions);

    void OnDestroy() override;

protected:
    // Runs during Activate, after the menu was shown.
    virtual void OnActivate() {}

private:
    void CompleteActivation();
    void CompleteDeactivation();
    static void RunAll(std::vector<std::function<void()>>& callbacks);

    MenuState state = MenuState::Deactivated;
    WindowEvent activationCompleted;
    WindowEvent deactivationCompleted;
    std::optional<Transition::TransitionList> transitionsDoNotUseDirectly;
    Engine::Handle<Engine::CanvasGroup> cachedCanvasGroup;
    bool canvasGroupSearched = false;
    // The callbacks waiting for the direction under way.
    std::vector<std::function<void()>> activationCallbacks;
    std::vector<std::function<void()>> deactivationCallbacks;
};

} // namespace Qor::UI::Window
