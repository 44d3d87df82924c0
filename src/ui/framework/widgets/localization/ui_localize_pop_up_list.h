#pragma once

#include "engine/core/object.h"
#include "ui/framework/localization/localized_label_base.h"

namespace Engine::Widgets {
class PopUpList;
}

namespace Qor::Legacy::WidgetExtensions::UI {

// A pop-up list whose value and items are localization ids: the list's first label shows
// the localized value, and the entries of the opened list their localized items.
class UILocalizePopUpList : public Qor::UI::LocalizedLabelBase {
    RTTR_ENABLE(Qor::UI::LocalizedLabelBase)
public:
    Engine::Widgets::PopUpList* popUpList() const { return popUpList_.Get(); }

    void Localize() override;
    void OnSelectionChange() { Localize(); }
    // The opened entries' labels, in item order, get their items' texts, when there are as
    // many as items.
    void LocalizeEntries();

    void Awake() override;
    void Start() override;

private:
    Engine::Handle<Engine::Widgets::PopUpList> popUpList_;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
