#pragma once

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/singletons/component_singleton.h"
#include "ui/framework/imodal_dialog.h"
#include "ui/framework/menu_manager.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Qor::UI::Window {

// The base of every modal dialog: a singleton component on its own scene object, hidden
// until shown. A show switches the object on, lets the dialog fill itself (UpdateData),
// optionally parks the current menu, and brings the dialog in; a hide gives the parked
// menu back, takes the dialog out and switches the object off. Each show's completion
// callbacks run once when that show is complete, each hide's once when the dialog is
// hidden. Dialogs without transitions show and hide within the call.
template <class T>
class AbstractModalDialog : public ComponentSingleton<T>, public IModalDialog {
public:
    // Authored: park the current menu while the dialog is up.
    bool hideCurrentMenu = false;

    Engine::SceneObject* Object() override { return this->sceneObject(); }
    std::string Name() const override { return this->sceneObject()->name(); }
    bool IsPending() const override { return isPending; }
    bool IsHiding() const override { return isHiding; }
    bool IsActive() const override { return this->sceneObject()->activeInHierarchy(); }
    bool HideCurrentMenu() const override { return hideCurrentMenu; }
    void SetHideCurrentMenu(bool value) { hideCurrentMenu = value; }

    bool Hide(std::function<void()> onComplete) override
    {
        // Kept also when refused: it then runs at the end of the hide under way or the next one.
        if (onComplete)
            onHide.push_back(std::move(onComplete));
        if (isHiding) {
            Engine::Log::Warning(fmt::format("The dialog {} is already hidden.", Name()));
            return false;
        }
        isPending = true;
        isHiding = true;
        if (hideCurrentMenu && lastMenu) {
            if (MenuManager* manager = MenuManager::Instance())
                manager->ActivateMenu(lastMenu.Get(), nullptr, MenuDeactivationType::Deactivate);
            lastMenu.Reset();
        }
        Engine::Handle<AbstractModalDialog> self(this);
        TweenOutInternal([self] {
            if (self)
                self->HideImmediately();
        });
        return true;
    }

    void HideImmediately() override
    {
        isHiding = true;
        Extensions::SceneObjectExtension::SetActiveAndNotifyChildren(this->sceneObject(), false);
        isPending = false;
        RunOnce(onHide);
    }

    // Fills the dialog from what its Show was given; at every show, after the object was
    // switched on.
    virtual void UpdateData() = 0;

protected:
    // Opens the dialog; true when a show was started. A dialog already up warns, and its
    // onCompleted runs when the show under way completes, or at once when it is shown.
    bool ShowInternal(std::function<void()> hideCallback, std::function<void()> onCompleted)
    {
        if (hideCallback)
            onHide.push_back(std::move(hideCallback));
        if (!isHiding) {
            Engine::Log::Warning(fmt::format("The dialog {} is already visible.", Name()));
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
        Extensions::SceneObjectExtension::SetActiveAndNotifyChildren(this->sceneObject(), true);
        UpdateData();
        if (hideCurrentMenu) {
            if (MenuManager* manager = MenuManager::Instance()) {
                lastMenu = manager->CurrentMenu();
                if (lastMenu)
                    manager->DeactivateMenu(lastMenu.Get(), nullptr);
            }
        }
        Engine::Handle<AbstractModalDialog> self(this);
        TweenInInternal([self] {
            if (!self)
                return;
            self->isPending = false;
            RunOnce(self->onShow);
        });
        return true;
    }

    // Bring the dialog's transitions in or out, then call done; at once without any.
    virtual void TweenInInternal(std::function<void()> done) { done(); }
    virtual void TweenOutInternal(std::function<void()> done) { done(); }

private:
    static void RunOnce(std::vector<std::function<void()>>& callbacks)
    {
        std::vector<std::function<void()>> running;
        running.swap(callbacks);
        for (auto& callback : running)
            callback();
    }

    bool isPending = false;
    bool isHiding = true;
    std::vector<std::function<void()>> onShow;
    std::vector<std::function<void()>> onHide;
    Engine::Handle<Menu> lastMenu;
};

} // namespace Qor::UI::Window
