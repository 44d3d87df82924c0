/*
 * Shows and hides a modal dialog with its transitions, collecting the callbacks of all callers
 * until the direction under way has finished. ShowInternal leads through the tween-in to
 * CompleteShow, and Hide through the tween-out to HideImmediately, which can also be called
 * directly. A dialog with hideCurrentMenu parks the manager's current menu in lastMenu while it is
 * open and hands it back on hiding. Callbacks may destroy the dialog, so the steps after them
 * check a handle first.
 */
#include "ui/framework/window/modal_dialog.h"

#include "device/audio/audio_manager.h"
#include "device/audio/audio_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "foundation/extensions/scene_object_extension.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/framework/window/transition/abstract_transition.h"
#include "ui/framework/window/transition/itransition_container_extension.h"
#include "ui/framework/window/window_interactable.h"

#include <fmt/format.h>

#include <utility>

namespace Qor::UI::Window {

using Transition::ITransitionContainerExtension;

std::string ModalDialog::Name() const
{
    return sceneObject()->name();
}

// Stays true during the tween-out, because the object is switched off only in HideImmediately.
bool ModalDialog::IsActive() const
{
    return sceneObject()->activeInHierarchy();
}

const Transition::TransitionList& ModalDialog::Transitions()
{
    // Collected anew on each call and from active children only, so a child switched on or off
    // since the last tween is taken into account. The next call refills the list behind the
    // returned reference.
    transitions.clear();
    for (Transition::AbstractTransition* transition :
         sceneObject()->GetComponentsInChildren<Transition::AbstractTransition>(false))
        transitions.emplace_back(transition);
    return transitions;
}

void ModalDialog::SetInteractable(bool interactable)
{
    WindowInteractable::Set(sceneObject(), cachedCanvasGroup, canvasGroupSearched, interactable);
}

void ModalDialog::RunAll(std::vector<std::function<void()>>& callbacks)
{
    // The list is swapped into a local one first: a callback may add new entries, which then wait
    // for the next run, or destroy the dialog that owns the list.
    std::vector<std::function<void()>> running;
    running.swap(callbacks);
    for (auto& callback : running)
        if (callback)
            callback();
}

bool ModalDialog::ShowInternal(std::function<void()> hideCallback, std::function<void()> onCompleted)
{
    if (hideCallback)
        onHide.push_back(std::move(hideCallback));
    // isPending and isHiding together give the state: true and false while coming in, both false
    // when shown, both true while going out, false and true when hidden. A caller arriving during
    // the tween-in joins onShow, while one arriving later is answered at once.
    if (!isHiding) {
        Engine::Log::Warning(fmt::format("The dialog {} is already visible.", Name()), this);
        if (isPending) {
            if (onCompleted)
                onShow.push_back(std::move(onCompleted));
        } else if (onCompleted) {
            onCompleted();
        }
        return false;
    }
    if (onCompleted)
        onShow.push_back(std::move(onCompleted));
    isPending = true;
    isHiding = false;
    // A larger number means shown later, which is how IsFrontmostBackDialog orders the open
    // dialogs.
    shownAt = ++showCount;
    const Engine::Handle<ModalDialog> self(this);
    Extensions::SceneObjectExtension::SetActiveAndNotifyChildren(sceneObject(), true);
    UpdateData();
    if (!self)
        return true;
    if (Audio::AudioObject* sound = openAudio.Get())
        Audio::AudioManager::Play(sound);
    if (hideCurrentMenu) {
        if (MenuManager* manager = MenuManager::Instance()) {
            // Remembered before DeactivateMenu, which clears the manager's current menu.
            lastMenu = manager->CurrentMenu();
            if (Menu* menu = lastMenu.Get())
                manager->DeactivateMenu(menu, nullptr);
        }
    }
    if (!self)
        return true;
    TweenInInternal([self] {
        if (self)
            self->CompleteShow();
    });
    return true;
}

void ModalDialog::CompleteShow()
{
    const Engine::Handle<ModalDialog> self(this);
    // Cleared before the callbacks run: one of them may call Hide, which sets the flag again for
    // the tween-out.
    isPending = false;
    RunAll(onShow);
    if (self)
        activationCompleted.Invoke(*this);
}

bool ModalDialog::Hide(std::function<void()> onComplete)
{
    // Added before the test, so a caller who asks during a running tween-out is still told when it
    // ends.
    if (onComplete)
        onHide.push_back(std::move(onComplete));
    if (isHiding) {
        Engine::Log::Warning(fmt::format("The dialog {} is already hidden.", Name()), this);
        return false;
    }
    isPending = true;
    isHiding = true;
    if (Audio::AudioObject* sound = closeAudio.Get())
        Audio::AudioManager::Play(sound);
    // The parked menu tweens in while the dialog tweens out.
    GiveBackMenu();
    const Engine::Handle<ModalDialog> self(this);
    TweenOutInternal([self] {
        if (self)
            self->HideImmediately();
    });
    return true;
}

void ModalDialog::GiveBackMenu()
{
    Menu* menu = lastMenu.Get();
    // Reset before the switch, so the menu is handed back only once: after Hide has done it, the
    // call in HideImmediately finds nothing parked. If another menu has become current meanwhile,
    // the manager takes that one out first.
    lastMenu.Reset();
    if (!hideCurrentMenu || !menu)
        return;
    if (MenuManager* manager = MenuManager::Instance())
        manager->ActivateMenu(menu, nullptr, MenuDeactivationType::Deactivate);
}

void ModalDialog::HideImmediately()
{
    const Engine::Handle<ModalDialog> self(this);
    isHiding = true;
    // A show or hide under way is over: its transitions report nothing any more.
    CurrentTransitionGroup().Supersede();
    Extensions::SceneObjectExtension::SetActiveAndNotifyChildren(sceneObject(), false);
    isPending = false;
    // A menu still parked (a hide that skipped the tween-out) comes back as with Hide.
    GiveBackMenu();
    if (!self)
        return;
    RunAll(onHide);
    if (self)
        deactivationCompleted.Invoke(*this);
}

void ModalDialog::TweenInInternal(std::function<void()> onCompleted)
{
    ITransitionContainerExtension::TweenIn(*this, std::move(onCompleted));
}

void ModalDialog::TweenOutInternal(std::function<void()> onCompleted)
{
    ITransitionContainerExtension::TweenOut(*this, std::move(onCompleted));
}

void ModalDialog::PerformDefaultAction()
{
    Hide(nullptr);
}

void ModalDialog::OnLocalize()
{
    UpdateData();
}

// Only dialogs that use the back button compete. With two of them open and numbered 7 and 8, the
// first finds 8 above its 7 and gives way. Without a manager there is nothing to compare with, and
// the dialog counts as frontmost.
bool ModalDialog::IsFrontmostBackDialog() const
{
    const MenuManager* manager = MenuManager::Instance();
    if (!manager)
        return true;
    for (const auto& entry : manager->modalDialogs) {
        const auto* other = dynamic_cast<const ModalDialog*>(MenuManager::DialogOf(entry.Get()));
        if (other && other != this && other->UseBackButton() && other->IsVisible() && other->shownAt > shownAt)
            return false;
    }
    return true;
}

void ModalDialog::Update()
{
    if (!UseBackButton() || !IsVisible() || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        return;
    if (!IsFrontmostBackDialog())
        return;
    // Taking the key press keeps it from also closing the dialog beneath, which may become
    // frontmost and update later in the same frame.
    if (Engine::Input::ConsumeKeyDown(Engine::KeyCode::Escape))
        PerformDefaultAction();
}

} // namespace Qor::UI::Window
