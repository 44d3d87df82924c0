#pragma once

#include "ui/framework/window/menu.h"

#include <memory>

namespace Qor {
class Coroutine;
} // namespace Qor

namespace Qor::UI::Window {

// A menu that shows itself for `duration` seconds of game time once it is switched on,
// then asks the menu manager for the next splash screen or, when there is none to show,
// for the menu that follows the splash screens.
class SplashScreen : public Menu {
    RTTR_ENABLE(Qor::UI::Window::Menu)
public:
    // Authored.
    float duration = 3.0f;
    Engine::Handle<Menu> nextMenu;
    Engine::Handle<SplashScreen> nextSplash;
    bool destroyAfterFinish = true; // destroy the splash screen's object when it is switched off

    // A subclass may decline to be shown.
    virtual bool ShouldDisplaySplash() { return true; }
    virtual void StartSplash();
    virtual void FinishSplashScreen();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTimer();

    std::shared_ptr<Coroutine> finishCoroutine;
};

} // namespace Qor::UI::Window
