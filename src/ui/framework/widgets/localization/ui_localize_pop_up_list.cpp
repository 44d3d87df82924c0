/*
 * Keeps the texts of a pop-up list localized while its value and items stay ids. Awake looks the
 * list up, Start hooks its change and opened events, and from then on a selection change rewrites
 * the list's label and an opening rewrites the entries. The handlers capture this component, so
 * they are added under keys owned by it.
 */
#include "ui/framework/widgets/localization/ui_localize_pop_up_list.h"

#include "device/localization/localizer.h"
#include "engine/core/owned_callback.h"
#include "engine/core/scene_object.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/pop_up_list.h"

#include <vector>

namespace Qor::Legacy::WidgetExtensions::UI {

using Qor::Localization::Localizer;

namespace {
// An empty id gives an empty text without asking the localizer.
std::string Localized(const std::string& id) { return id.empty() ? std::string() : Localizer::Get(id); }
} // namespace

void UILocalizePopUpList::Awake()
{
    LocalizedLabelBase::Awake();
    popUpList_ = sceneObject()->GetComponent<Engine::Widgets::PopUpList>();
}

void UILocalizePopUpList::Start()
{
    LocalizedLabelBase::Start();
    Engine::Widgets::PopUpList* list = popUpList_.Get();
    if (!list)
        return;
    // Owned by this component, so the handlers go with it; a second start replaces its own
    // handlers rather than adding more.
    list->onChange.Remove(Engine::OwnedKey(this, "OnSelectionChange"));
    Engine::AddOwned(list->onChange, this, "OnSelectionChange",
                     [this](Engine::Widgets::PopUpList&) { OnSelectionChange(); });
    list->onOpened.Remove(Engine::OwnedKey(this, "LocalizeEntries"));
    Engine::AddOwned(list->onOpened, this, "LocalizeEntries",
                     [this](Engine::Widgets::PopUpList&) { LocalizeEntries(); });
}

void UILocalizePopUpList::Localize()
{
    // The handle may still be empty when this runs ahead of Awake, so the lookup is repeated here.
    if (!popUpList_)
        popUpList_ = sceneObject()->GetComponent<Engine::Widgets::PopUpList>();
    if (Engine::Widgets::PopUpList* list = popUpList_.Get())
        if (auto* label = list->sceneObject()->GetComponentInChildren<Engine::Widgets::Label>())
            label->SetText(Localized(list->value()));
    // Reached without a list or a label too, so the component counts as localized even if nothing
    // was written.
    MarkLocalized();
}

void UILocalizePopUpList::LocalizeEntries()
{
    Engine::Widgets::PopUpList* list = popUpList_.Get();
    if (!list)
        return;
    const std::vector<Engine::Widgets::Label*> entries = list->entryLabels();
    // Labels and items are matched by index alone: with 3 labels for 4 items, no entry is changed.
    if (entries.size() != list->items.size())
        return;
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->SetText(Localized(list->items[i]));
}

} // namespace Qor::Legacy::WidgetExtensions::UI
