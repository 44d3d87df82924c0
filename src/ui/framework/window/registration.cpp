/*
 * Gives the window classes their reflection names: the two menu enums, the window and dialog
 * interfaces, and the authored fields of menus, splash screens, the menu manager and modal
 * dialogs. IWindow and IModalDialog are registered by name alone, without members. Beside the
 * fields, the two OnLocalize handlers are registered as methods, which lets a message sent by name
 * reach them. Runtime state such as a dialog's isHiding flag or its parked menu is left out.
 */
#include "ui/framework/window/abstract_modal_dialog.h"
#include "ui/framework/window/imodal_dialog.h"
#include "ui/framework/window/iwindow.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/framework/window/modal_dialog.h"
#include "ui/framework/window/splash_screen.h"

#include "device/audio/audio_object.h"
#include "engine/reflection/registration.h"
#include "foundation/attributes/editor_attributes.h"

// The strings are separate from the C++ names and no compiler checks them against each other:
// renaming a member leaves its string as it was, and a new authored field stays unknown to
// reflection until it gets a line here. ModalDialog::OnLocalize is virtual, so calling it through
// the registered member pointer runs the override of the actual dialog class.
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
    // The window-field attribute finds the menu interface by this name.
    Class<IWindow>("Qor.UI.Window.IWindow");
    Class<IModalDialog>("Qor.UI.Window.IModalDialog");
    Class<Menu>("Qor.UI.Window.Menu")
        .Field("music", &Menu::music)
        .Field("waitTweenIn", &Menu::waitTweenIn)
        .Field("waitTweenOut", &Menu::waitTweenOut);
    Class<SplashScreen>("Qor.UI.Window.SplashScreen")
        .Field("duration", &SplashScreen::duration)
        .Field("nextMenu", &SplashScreen::nextMenu)
        .Field("nextSplash", &SplashScreen::nextSplash)
        .Field("destroyAfterFinish", &SplashScreen::destroyAfterFinish);
    Class<MenuManager>("Qor.UI.Window.MenuManager")
        .Field("startMenu", &MenuManager::startMenu, Qor::Attributes::WindowFieldAttribute())
        .Field("editorStartMenu", &MenuManager::editorStartMenu, Qor::Attributes::WindowFieldAttribute())
        .Field("useEditorStartMenu", &MenuManager::useEditorStartMenu)
        .Field("modalDialogs", &MenuManager::modalDialogs)
        .Method("OnLocalize", &MenuManager::OnLocalize);
    Class<ModalDialog>("Qor.UI.Window.ModalDialog")
        .Field("hideCurrentMenu", &ModalDialog::hideCurrentMenu)
        .Field("enableBackButton", &ModalDialog::enableBackButton)
        .Field("openAudio", &ModalDialog::openAudio)
        .Field("closeAudio", &ModalDialog::closeAudio)
        .Method("OnLocalize", &ModalDialog::OnLocalize);
}
