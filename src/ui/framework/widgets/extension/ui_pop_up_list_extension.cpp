/*
 * Finds the selection by comparing text rather than reading a stored index. The first equal item
 * wins, so a list of A, B, B showing B gives 1 whichever B was picked.
 */
#include "ui/framework/widgets/extension/ui_pop_up_list_extension.h"

#include "engine/core/scene_object.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/pop_up_list.h"

#include <algorithm>

namespace Qor::Legacy::WidgetExtensions::Extension {

int UIPopUpListExtension::GetSelectedIndex(const Engine::Widgets::PopUpList& list)
{
    const auto* label = list.sceneObject()->GetComponentInChildren<Engine::Widgets::Label>();
    const std::string& shown = label ? label->text() : list.value();
    const auto found = std::find(list.items.begin(), list.items.end(), shown);
    return found == list.items.end() ? -1 : static_cast<int>(found - list.items.begin());
}

} // namespace Qor::Legacy::WidgetExtensions::Extension
