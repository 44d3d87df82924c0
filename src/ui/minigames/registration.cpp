/*
 * Registers the tool selection and the quest dialog by name at static initialisation, with the
 * dialog's authored entries as its field.
 */
#include "ui/minigames/ui_global_quest_dialog.h"
#include "ui/minigames/ui_tool_selection.h"

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly::UI;
    Class<UIToolSelection>("Mewsly.UI.UIToolSelection");
    Class<UIGlobalQuestDialog>("Mewsly.UI.UIGlobalQuestDialog")
        .Field("targetContainer", &UIGlobalQuestDialog::targetContainer);
}
