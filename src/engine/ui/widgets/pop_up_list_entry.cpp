/*
 * Passes an entry's click to its list as an item index, if the list still exists.
 */
#include "engine/ui/widgets/pop_up_list_entry.h"

#include "engine/ui/widgets/pop_up_list.h"

namespace Engine::Widgets {

void PopUpListEntry::OnClick()
{
    if (PopUpList* owner = list.Get())
        owner->Choose(index);
}

} // namespace Engine::Widgets
