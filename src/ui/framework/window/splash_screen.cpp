/*
 * Runs a splash screen as a timed menu: enabling it starts a timer, and the timer's end picks the
 * next window and has the menu manager activate it by name. Being switched off stops the timer and
 * may destroy the object, which in turn can destroy a following splash that declines to be shown.
 */
#include "ui/framework/window/splash_screen.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/jobs/coroutine.h"
#include "ui/framework/window/menu_manager.h"

namespace Qor::UI::Window {

void SplashScreen::OnEnable()
{
    Menu::OnEnable();
    StartSplash();
}

void SplashScreen::StartSplash()
{
    // A restart drops the running timer first, otherwise two timers would each finish the splash.
    StopTimer();
    // The timer refers to the splash screen by handle: gone, it finishes nothing.
    const Engine::Handle<SplashScreen> self(this);
    finishCoroutine = Coroutine::WaitForSeconds(duration, [self] {
        if (self)
            self->FinishSplashScreen();
    });
}

void SplashScreen::StopTimer()
{
    if (finishCoroutine)
        finishCoroutine->KillCoroutine();
    finishCoroutine.reset();
}

void SplashScreen::FinishSplashScreen()
{
    // Finishing early, before the timer is due, must not leave it to finish a second time.
    StopTimer();
    Menu* target = nullptr;
    // A declining splash is skipped together with its own successors: if A leads to B and B
    // declines, A goes to its own nextMenu and never looks at B's nextSplash.
    if (SplashScreen* splash = nextSplash.Get(); splash && splash->ShouldDisplaySplash())
        target = splash;
    else if (Menu* menu = nextMenu.Get())
        target = menu;
    if (!target) {
        Engine::Log::Warning("SplashScreen: no target menu defined! Splash screen won't close", this);
        return;
    }
    if (MenuManager* manager = MenuManager::Instance())
        manager->ActivateMenu(target->Name(), nullptr, MenuDeactivationType::Deactivate);
}

void SplashScreen::OnDisable()
{
    StopTimer();
    if (destroyAfterFinish)
        Extensions::SceneObjectExtension::Destroy(sceneObject());
}

void SplashScreen::OnDestroy()
{
    // A declined splash is never activated, so its OnDisable would not clean it up; destroying it
    // here repeats the check for the splash after it.
    if (!IsApplicationShuttingDown())
        if (SplashScreen* splash = nextSplash.Get(); splash && !splash->ShouldDisplaySplash())
            Extensions::SceneObjectExtension::Destroy(splash->sceneObject());
    Menu::OnDestroy();
}

} // namespace Qor::UI::Window
