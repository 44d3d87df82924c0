/*
 * Runs a timed viewing of one cat. SetTarget opens the menu for a new viewing or pauses the timer
 * of a running one, swaps the cat while the shutter covers the screen, and starts or resumes the
 * countdown once the shutter has gone. The countdown ends by calling StopCatCamera, which closes
 * the menu and clears the target behind the shutter. The started flag tells a new viewing from a
 * switch.
 */
#include "game/world/cat_camera.h"

#include "foundation/jobs/coroutine.h"
#include "game/world/cat_agent.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/hotel/ui_shutter_mask.h"

namespace Mewsly {

using Qor::UI::Window::MenuDeactivationType;
using Qor::UI::Window::MenuManager;
using UI::UIShutterMask;

namespace {

// Shows the mask without parking the menu, runs the change once the screen is covered,
// hides the mask and runs onHidden once it has gone. Without a mask both run at once.
void BehindShutter(std::function<void()> change, std::function<void()> onHidden)
{
    UIShutterMask* mask = UIShutterMask::Instance();
    if (!mask) {
        change();
        if (onHidden)
            onHidden();
        return;
    }
    mask->Show(nullptr,
               [change = std::move(change), onHidden = std::move(onHidden)]() mutable {
                   change();
                   // The mask is fetched again because this runs later, when the earlier pointer
                   // may no longer be valid.
                   if (UIShutterMask* shown = UIShutterMask::Instance())
                       shown->Hide(std::move(onHidden));
               },
               false);
}

} // namespace

// One second of game time per step while the timer is active, down to 0.
Engine::Routine CatCamera::Countdown(Engine::Handle<CatCamera> camera)
{
    // With cameraDuration 20, StartCountdown reports 20, then the active steps report 19, 18 and
    // so on to 0, which ends the loop. A paused step still waits its second but takes nothing off.
    while (camera && camera->currentTime > 0.0f) {
        co_yield Engine::WaitForSeconds{1.0f};
        // The camera can be gone after the wait, so the handle is tested again.
        if (camera && camera->timerActive) {
            camera->currentTime -= 1.0f;
            if (camera->OnTimerEvent)
                camera->OnTimerEvent(camera->currentTime);
        }
    }
    if (camera)
        camera->StopCatCamera();
}

CatAgent* CatCamera::CurrentTarget() const
{
    return targetCat.Get();
}

void CatCamera::SetTarget(CatAgent* newTargetCat)
{
    const bool newViewing = !started;
    if (newViewing) {
        started = true;
        if (MenuManager* menus = MenuManager::Instance())
            menus->ActivateMenu("CatCameraView", nullptr, MenuDeactivationType::Deactivate);
    } else {
        timerActive = false;
    }
    // The callbacks may run after this call has returned, so they hold handles and test them
    // instead of using raw pointers.
    Engine::Handle<CatCamera> self(this);
    Engine::Handle<CatAgent> cat(newTargetCat);
    BehindShutter(
        [self, cat] {
            if (!self)
                return;
            self->targetCat = cat;
            if (self->OnTargetChanged)
                self->OnTargetChanged(cat.Get());
            // A null cat leaves lastCatState at its earlier value.
            if (cat)
                self->lastCatState = cat->CurrentCatState();
        },
        [self, newViewing] {
            if (!self)
                return;
            if (newViewing) {
                // Starting only after the shutter has gone keeps the covered time from being
                // charged to the viewing.
                if (!self->cameraTimerInstance)
                    self->StartCountdown();
            } else {
                self->timerActive = true;
            }
        });
}

void CatCamera::StartCountdown()
{
    timerActive = true;
    currentTime = cameraDuration;
    if (OnTimerEvent)
        OnTimerEvent(currentTime);
    Engine::Handle<CatCamera> self(this);
    cameraTimerInstance = Qor::Coroutine::Create(Countdown(self), true, [self](bool) {
        if (self)
            self->cameraTimerInstance.reset();
    });
}

void CatCamera::StopCatCamera()
{
    if (cameraTimerInstance) {
        // Countdown itself can be the caller, so the local pointer keeps the job alive through
        // KillCoroutine while the member is already null.
        const auto job = std::move(cameraTimerInstance);
        cameraTimerInstance.reset();
        job->KillCoroutine();
    }
    if (MenuManager* menus = MenuManager::Instance())
        menus->DeactivateMenu(menus->CurrentMenu(), nullptr);
    Engine::Handle<CatCamera> self(this);
    BehindShutter(
        [self] {
            if (self)
                self->targetCat.Reset();
        },
        [self] {
            if (self)
                self->started = false;
        });
}

} // namespace Mewsly
