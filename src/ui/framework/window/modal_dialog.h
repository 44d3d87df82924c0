#pragma once

#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"
#include "ui/framework/window/imodal_dialog.h"
#include "ui/framework/window/transition/itransition_container.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Qor::Audio {
class AudioObject;
} // namespace Qor::Audio

namespace Qor::UI::Window {

class Menu;

// What every modal dialog does, below its singleton class (AbstractModalDialog<T>). A
// show switches the object on, lets the dialog fill itself (UpdateData), plays the opening
// sound, parks the current menu when asked to, and tweens the dialog in; a hide plays the
// closing sound, gives the parked menu back, tweens the dialog out and switches it off.
// Each show's completion callbacks run once, when that show is complete; each hide
// callback once, when the dialog is hidden. A dialog without transitions shows and hides
// within the call. The back key reaches only the most recently shown of the visible
// dialogs that use it.
//
// A dialog class declares RTTR_ENABLE(Qor::UI::Window::ModalDialog), so that messages
// such as "OnLocalize" find the handlers registered here.
class ModalDialog : public CachedComponent, public IModalDialog, public Transition::ITransitionContainer {
    RTTR_ENABLE(Qor::CachedComponent, Qor::UI::Window::IModalDialog)
public:
    // Authored.
    bool hideCurrentMenu = false;  // park the current menu while the dialog is up
    bool enableBackButton = true;  // the back key may close the dialog
    Engine::Handle<Audio::AudioObject> openAudio;
    Engine::Handle<Audio::AudioObject> closeAudio;

    WindowEvent& OnActivationCompleted() override { return activationCompleted; }
    WindowEvent& OnDeactivationCompleted() override { return deactivationCompleted; }
    Engine::SceneObject* Object() override { return sceneObject(); }
    std::string Name() const override;
    bool IsPending() const override { return isPending; }
    bool IsHiding() const override { return isHiding; }
    bool IsActive() const override;
    bool UseBackButton() const override { return enableBackButton; }
    bool HideCurrentMenu() const override { return hideCurrentMenu; }
    void SetHideCurrentMenu(bool value) override { hideCurrentMenu = value; }
    // Refilled at every access: the transitions of the dialog's object and of its active
    // children.
    const Transition::TransitionList& Transitions() override;
    void SetInteractable(bool interactable) override;

    // Starts a hide; true when one was started. The callback is kept also when the hide
    // is refused, and then runs at the end of the hide under way or of the next one.
    bool Hide(std::function<void()> onComplete) override;
    // Completes a hide at once; also the end of every animated hide.
    void HideImmediately() override;
    // Fills the dialog from what its Show was given: at every show, after the object was
    // switched on, and when the language changes.
    virtual void UpdateData() = 0;
    // The back key's action: a hide without callback.
    virtual void PerformDefaultAction();
    // The language changed.
    virtual void OnLocalize();

    // The back key: taken for the frame by the most recently shown of the visible dialogs
    // that use it, which then performs its default action.
    void Update() override;

protected:
    // Opens the dialog; true when a show was started. A dialog already up warns; its
    // onCompleted then runs when the show under way completes, or at once when it is shown.
    virtual bool ShowInternal(std::function<void()> onHide, std::function<void()> onCompleted);
    virtual void TweenInInternal(std::function<void()> onCompleted);
    virtual void TweenOutInternal(std::function<void()> onCompleted);
    void SetIsPending(bool value) { isPending = value; }

private:
    void CompleteShow();
    void GiveBackMenu();
    bool IsVisible() const { return IsActive() && !isHiding; }
    // Shown after every other visible dialog that uses the back key.
    bool IsFrontmostBackDialog() const;
    static void RunAll(std::vector<std::function<void()>>& callbacks);

    WindowEvent activationCompleted;
    WindowEvent deactivationCompleted;
    bool isPending = false;
    bool isHiding = true;
    Transition::TransitionList transitions;
    std::vector<std::function<void()>> onShow;
    std::vector<std::function<void()>> onHide;
    Engine::Handle<Menu> lastMenu;
    Engine::Handle<Engine::CanvasGroup> cachedCanvasGroup;
    bool canvasGroupSearched = false;
    std::uint64_t shownAt = 0; // the order of the last show among all dialogs
    static inline std::uint64_t showCount = 0;
};

} // namespace Qor::UI::Window
