#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string>

namespace Qor::UI::Window {
class IModalDialog;
} // namespace Qor::UI::Window

// Waits on the UI framework: the menu manager's modal dialogs and menus.

namespace Qor::StateMachine::Conditions::UI {

class AbstractUICondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
};

class AbstractMenuCondition : public AbstractUICondition {
    RTTR_ENABLE(AbstractUICondition)
public:
    std::string menuName;
};

// Finds the dialog of the class named by `fullTypeName` once per state entry, through the
// reflection registry (the registered classes are all the types there are) and the menu
// manager's dialogs, derived classes included. Without a live menu manager, or for a name
// the registry does not know, the entry changes nothing. A dialog registered later is found
// at the next entry.
class AbstractDialogCondition : public AbstractUICondition {
    RTTR_ENABLE(AbstractUICondition)
public:
    std::string shortTypeName; // shown by the authoring tools only
    std::string fullTypeName;
    // Not authored: the dialog's component (the one implementing IModalDialog) and its object.
    Engine::Handle<Engine::Component> dialogInstance;
    Engine::Handle<Engine::SceneObject> dialogSceneObject;

    void OnStateEntered() override;
    // The live dialog, or none.
    ::Qor::UI::Window::IModalDialog* DialogInstance() const;
};

// Holds when the menu manager has an active dialog equals `active`; no live manager counts
// as no dialog active.
class IsAnyDialogActive : public AbstractUICondition {
    RTTR_ENABLE(AbstractUICondition)
public:
    bool active = true;

    bool Validate() override;
};

// Holds when the dialog is shown equals `active`, never while it is showing or hiding;
// holds always when no such dialog was found at entry.
class IsDialogActive : public AbstractDialogCondition {
    RTTR_ENABLE(AbstractDialogCondition)
public:
    bool active = true;

    bool Validate() override;
};

// Holds when the named menu's object is active equals `active`, never while the menu is
// activating or deactivating; holds always without a live manager or such a menu.
class IsMenuActive : public AbstractMenuCondition {
    RTTR_ENABLE(AbstractMenuCondition)
public:
    Parameters::BoolParameter active{true};

    bool Validate() override;
};

} // namespace Qor::StateMachine::Conditions::UI
