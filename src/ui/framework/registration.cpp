/*
 * Gives reflection the names of the menu enums and classes, and exposes the two authored fields of
 * the manager. The running state, such as the current menu and the queue, is not registered.
 */
#include "ui/framework/menu.h"
#include "ui/framework/menu_manager.h"

#include "engine/reflection/registration.h"

// Runs during static initialization. Lookups go by these strings, so renaming a C++ member leaves
// them unchanged, while changing a string breaks data that uses it.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::UI::Window;
    Enum<MenuState>("Qor.UI.Window.MenuState", {{"Deactivated", MenuState::Deactivated},
                                                {"PendingDeactivation", MenuState::PendingDeactivation},
                                                {"Active", MenuState::Active},
                                                {"PendingActivation", MenuState::PendingActivation}});
    Enum<MenuDeactivationType>("Qor.UI.Window.MenuDeactivationType", {{"None", MenuDeactivationType::None},
                                                                      {"Deactivate", MenuDeactivationType::Deactivate},
                                                                      {"Hide", MenuDeactivationType::Hide}});
    Class<Menu>("Qor.UI.Window.Menu");
    Class<MenuManager>("Qor.UI.Window.MenuManager")
        .Field("startMenu", &MenuManager::startMenu)
        .Field("modalDialogs", &MenuManager::modalDialogs);
}
