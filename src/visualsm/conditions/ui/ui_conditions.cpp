/*
 * Decides whether dialogs and menus are in the wanted state. The any-dialog and menu tests ask the
 * menu manager afresh at each call, while the dialog test relies on the handles OnStateEntered
 * stored, so that must run before IsDialogActive can judge a dialog.
 */
#include "visualsm/conditions/ui/ui_conditions.h"

#include "ui/framework/window/imodal_dialog.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"
#include "engine/core/scene_object.h"

#include <rttr/type.h>

namespace Qor::StateMachine::Conditions::UI {

using Qor::UI::Window::IModalDialog;
using Qor::UI::Window::MenuManager;

void AbstractDialogCondition::OnStateEntered()
{
    const MenuManager* manager = MenuManager::Instance();
    if (!manager)
        return;
    const rttr::type type = rttr::type::get_by_name(fullTypeName);
    if (!type.is_valid())
        return;
    dialogSceneObject = manager->GetModalDialog(type);
    // Without an object dialogInstance keeps its old value; IsDialogActive tests the object first
    // and does not read it then.
    if (Engine::SceneObject* object = dialogSceneObject.Get())
        dialogInstance = dynamic_cast<Engine::Component*>(MenuManager::DialogOf(object));
}

IModalDialog* AbstractDialogCondition::DialogInstance() const
{
    return dynamic_cast<IModalDialog*>(dialogInstance.Get());
}

bool IsAnyDialogActive::Validate()
{
    const MenuManager* manager = MenuManager::Instance();
    // Without a manager the left side is false, so the condition holds for active = false only.
    return (manager && manager->IsAnyDialogActive()) == active;
}

bool IsDialogActive::Validate()
{
    const Engine::SceneObject* object = dialogSceneObject.Get();
    if (!object)
        return true;
    if (const IModalDialog* dialog = DialogInstance()) {
        if (dialog->IsPending())
            return false;
        // The negation binds first: a hiding dialog gives false, which equals only active = false.
        return !dialog->IsHiding() == active;
    }
    // With no dialog component to ask, the object's own activity decides.
    return object->activeInHierarchy() == active;
}

bool IsMenuActive::Validate()
{
    const MenuManager* manager = MenuManager::Instance();
    if (!manager)
        return true;
    const Qor::UI::Window::Menu* menu = manager->GetMenu(menuName);
    if (!menu)
        return true;
    if (menu->IsPending())
        return false;
    return menu->sceneObject()->activeInHierarchy() == active.Value();
}

} // namespace Qor::StateMachine::Conditions::UI
