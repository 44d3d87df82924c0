/*
 * Registers the dialog, menu and pointer conditions with reflection at static initialisation,
 * giving each class a dotted name and its fields their lookup strings.
 */
#include "visualsm/conditions/ui/is_pointer_clicked.h"
#include "visualsm/conditions/ui/ui_conditions.h"
#include "engine/reflection/registration.h"

// Fields sit on the class that declares them, so menuName and the two dialog type names are
// registered once on their abstract bases and not again on IsMenuActive or IsDialogActive. The
// members filled in at run time, dialogInstance, dialogSceneObject and isValid, are marked
// NonSerialized; the authored ones are not.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    namespace Cu = Qor::StateMachine::Conditions::UI;
    Class<Cu::AbstractUICondition>("Qor.StateMachine.Conditions.UI.AbstractUICondition");
    Class<Cu::AbstractMenuCondition>("Qor.StateMachine.Conditions.UI.AbstractMenuCondition")
        .Field("menuName", &Cu::AbstractMenuCondition::menuName);
    Class<Cu::AbstractDialogCondition>("Qor.StateMachine.Conditions.UI.AbstractDialogCondition")
        .Field("shortTypeName", &Cu::AbstractDialogCondition::shortTypeName)
        .Field("fullTypeName", &Cu::AbstractDialogCondition::fullTypeName)
        .Field("dialogInstance", &Cu::AbstractDialogCondition::dialogInstance, NonSerialized)
        .Field("dialogSceneObject", &Cu::AbstractDialogCondition::dialogSceneObject, NonSerialized);
    Class<Cu::IsAnyDialogActive>("Qor.StateMachine.Conditions.UI.IsAnyDialogActive")
        .Field("active", &Cu::IsAnyDialogActive::active);
    Class<Cu::IsDialogActive>("Qor.StateMachine.Conditions.UI.IsDialogActive").Field("active", &Cu::IsDialogActive::active);
    Class<Cu::IsMenuActive>("Qor.StateMachine.Conditions.UI.IsMenuActive").Field("active", &Cu::IsMenuActive::active);
    Class<Cu::IsPointerClicked>("Qor.StateMachine.Conditions.UI.IsPointerClicked")
        .Field("sceneObject", &Cu::IsPointerClicked::sceneObject)
        .Field("isValid", &Cu::IsPointerClicked::isValid, NonSerialized);
}
