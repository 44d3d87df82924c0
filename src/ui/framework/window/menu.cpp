/*
 * Drives a menu between hidden and shown through two pending states. Activate and Deactivate start
 * the transitions and finish in CompleteActivation and CompleteDeactivation, while the immediate
 * variants jump straight to the end state. Callbacks that wait for a transition sit in one list
 * per direction, and starting one direction drops those waiting for the other. Callbacks can
 * destroy the menu, so the code that runs later goes through a handle.
 */
#include "ui/framework/window/menu.h"

#include "device/audio/audio_object.h"
#include "engine/core/scene_object.h"
#include "foundation/extensions/scene_object_extension.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/framework/window/transition/abstract_transition.h"
#include "ui/framework/window/transition/itransition_container_extension.h"
#include "ui/framework/window/window_interactable.h"

#include <utility>

namespace Qor::UI::Window {

using Transition::ITransitionContainerExtension;

Audio::AudioObject* Menu::Music() const
{
    return music.Get();
}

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

const Transition::TransitionList& Menu::Transitions()
{
    // The optional tells "not searched yet" from "searched and found none", so a menu without
    // transitions is searched only once. Transitions added after the first call are not found.
    if (!transitionsDoNotUseDirectly) {
        transitionsDoNotUseDirectly.emplace();
        for (Transition::AbstractTransition* transition :
             sceneObject()->GetComponentsInChildren<Transition::AbstractTransition>(true))
            transitionsDoNotUseDirectly->emplace_back(transition);
    }
    return *transitionsDoNotUseDirectly;
}

void Menu::SetInteractable(bool interactable)
{
    WindowInteractable::Set(sceneObject(), cachedCanvasGroup, canvasGroupSearched, interactable);
}

void Menu::RunAll(std::vector<std::function<void()>>& callbacks)
{
    std::vector<std::function<void()>> running;
    // The list is emptied before anything runs, so a callback may start another show or hide and
    // queue new callbacks without disturbing this loop; the new ones wait for their own
    // completion.
    running.swap(callbacks);
    for (auto& callback : running)
        if (callback)
            callback();
}

void Menu::Activate(std::function<void()> onComplete)
{
    // An active menu runs no transition, but the callback and the event still fire, so callers
    // need not check the state first.
    if (state == MenuState::Active) {
        if (onComplete)
            onComplete();
        activationCompleted.Invoke(*this);
        return;
    }
    // A deactivation under way turns round here; it never reports its completion.
    deactivationCallbacks.clear();
    // The state is set before Show and OnActivate, so code they run already sees the menu as
    // pending.
    state = MenuState::PendingActivation;
    // The transitions are not moved to their shown end here, because the tween-in is about to play
    // them.
    Show(false);
    OnActivate();
    // With waitTweenIn the callback joins those already waiting and runs at completion; otherwise
    // it runs below, as soon as TweenIn has returned.
    if (waitTweenIn && onComplete)
        activationCallbacks.push_back(std::move(onComplete));
    const Engine::Handle<Menu> self(this);
    // The menu may be destroyed before the transitions end, so the lambda holds a handle instead
    // of a bare pointer.
    ITransitionContainerExtension::TweenIn(*this, [self] {
        if (self)
            self->CompleteActivation();
    });
    if (!waitTweenIn && onComplete)
        onComplete();
}

void Menu::CompleteActivation()
{
    const Engine::Handle<Menu> self(this);
    // The menu counts as active before the callbacks run, so one that calls Deactivate starts a
    // real hide.
    state = MenuState::Active;
    RunAll(activationCallbacks);
    // One of the callbacks may have destroyed the menu.
    if (self)
        activationCompleted.Invoke(*this);
}

void Menu::Deactivate(std::function<void()> onComplete)
{
    if (state == MenuState::Deactivated) {
        if (onComplete)
            onComplete();
        deactivationCompleted.Invoke(*this);
        return;
    }
    // An activation under way turns round here; it never reports its completion.
    activationCallbacks.clear();
    // The object stays active during the tween-out; it is hidden only when the transitions have
    // completed.
    state = MenuState::PendingDeactivation;
    if (waitTweenOut && onComplete)
        deactivationCallbacks.push_back(std::move(onComplete));
    const Engine::Handle<Menu> self(this);
    ITransitionContainerExtension::TweenOut(*this, [self] {
        if (self)
            self->CompleteDeactivation();
    });
    if (!waitTweenOut && onComplete)
        onComplete();
}

void Menu::CompleteDeactivation()
{
    std::vector<std::function<void()>> waiting;
    // DeactivateImmediately clears this list, so the waiting callbacks are moved out first or they
    // would be lost. They run after the object is hidden and the event raised, whereas on
    // activation the callbacks come before the event.
    waiting.swap(deactivationCallbacks);
    DeactivateImmediately();
    RunAll(waiting);
}

void Menu::DeactivateImmediately()
{
    // Whatever was under way is over: its group reports nothing any more.
    CurrentTransitionGroup().Supersede();
    // Waiting callbacks of both directions are dropped without being called; only the event
    // reports the end.
    activationCallbacks.clear();
    deactivationCallbacks.clear();
    Hide();
    // The object is hidden and the state is final before listeners hear of it.
    state = MenuState::Deactivated;
    deactivationCompleted.Invoke(*this);
}

void Menu::ActivateImmediately()
{
    // Superseding first keeps a transition still under way from completing later and changing the
    // state set here.
    CurrentTransitionGroup().Supersede();
    activationCallbacks.clear();
    deactivationCallbacks.clear();
    Show(true);
    // A tween-out under way stops at the shown end.
    for (const auto& handle : Transitions())
        if (Transition::AbstractTransition* transition = handle.Get())
            if (Engine::Tween* tween = transition->CurrentTween())
                tween->Pause();
    state = MenuState::Active;
    activationCompleted.Invoke(*this);
}

void Menu::Show(bool skipTransitions)
{
    // Activation comes first in both cases; only the immediate path goes on to place the
    // transitions.
    Extensions::SceneObjectExtension::SetActiveAndNotifyChildren(sceneObject(), true);
    if (!skipTransitions)
        return;
    // Each at its shown end: the start of its tween, or the end when it is inverted.
    for (const auto& handle : Transitions())
        if (Transition::AbstractTransition* transition = handle.Get())
            transition->GoTo(transition->invert ? 1.0f : 0.0f);
}

void Menu::Hide()
{
    Extensions::SceneObjectExtension::SetActiveAndNotifyChildren(sceneObject(), false);
}

void Menu::OnDestroy()
{
    // During shutdown the manager is not touched. Otherwise the menu takes itself off the manager,
    // if there still is one, so that no destroyed menu stays listed.
    if (IsApplicationShuttingDown())
        return;
    if (MenuManager* manager = MenuManager::Instance())
        manager->RemoveMenu(this);
}

} // namespace Qor::UI::Window
