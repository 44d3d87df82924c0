#pragma once

#include "engine/core/object.h"
#include "foundation/events/game_event.h"

#include <string>

namespace Qor::UI::Window {
class Menu;
} // namespace Qor::UI::Window

namespace Qor {

class AchievementEvent : public GameEvent {
public:
    std::string AchievementId;
    bool Completed = false;
    bool ShouldDisplayNotification = false;

    void OnReturnedToPool() noexcept override
    {
        AchievementId.clear();
        Completed = false;
        ShouldDisplayNotification = false;
    }
};

// Not cleared on return: a reused event keeps its last value until the sender sets it.
class ApplicationFocusEvent : public GameEvent {
public:
    bool IsFocused = false;
};

// Not cleared on return, like ApplicationFocusEvent.
class ApplicationPauseEvent : public GameEvent {
public:
    bool IsPaused = false;
};

class ApplicationQuitEvent : public GameEvent {};

class GamePauseEvent : public GameEvent {
public:
    bool Paused = false;

    void OnReturnedToPool() noexcept override { Paused = false; }
};

class MenuSwitchEvent : public GameEvent {
public:
    Engine::Handle<UI::Window::Menu> PreviousMenu;
    Engine::Handle<UI::Window::Menu> Menu;

    void OnReturnedToPool() noexcept override
    {
        PreviousMenu.Reset();
        Menu.Reset();
    }
};

// The platform's network reachability, numbered as the platform numbers it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class NetworkReachabilityEvent : public GameEvent {
public:
    NetworkReachability Reachability = NetworkReachability::NotReachable;

    void OnReturnedToPool() noexcept override { Reachability = NetworkReachability::NotReachable; }
};

class PlayerPrefsEvent : public GameEvent {
public:
    // The preference key that was written.
    std::string Key;

    void OnReturnedToPool() noexcept override { Key.clear(); }
};

class ResolutionEvent : public GameEvent {};

} // namespace Qor
