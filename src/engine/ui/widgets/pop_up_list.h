#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/widget_font.h"

#include <rttr/registration_friend>

#include <string>
#include <vector>

namespace Engine::Widgets {

// A value chosen from a list of item strings. A click (the "OnClick" message) opens the
// list: one entry label per item, in item order, below the list's object, and the opened
// handlers run. Choosing an entry (its "OnClick", or Choose) sets the value, closes the
// list and runs the change handlers. The list's label, when set, shows the value.
class PopUpList : public Component {
    RTTR_ENABLE(Component)
    RTTR_REGISTRATION_FRIEND
public:
    std::vector<std::string> items;

    const std::string& value() const { return value_; }
    // Runs the change handlers when the value changes and `notify` holds. A value outside the
    // items is kept as given (a localization id, say).
    void SetValue(const std::string& value, bool notify = true);

    Label* label() const { return label_.Get(); }
    void SetLabel(Label* label);

    // What the entries are written in; none draws them as the list's label does.
    Handle<WidgetFont> font;
    int fontSize = 0;
    // Pixels between entries.
    int padding = 4;

    // Each gets the list. Other components hang their handlers through AddOwned, so the
    // handlers of destroyed owners are dropped.
    Callback<void(PopUpList&)> onChange;
    Callback<void(PopUpList&)> onOpened;

    bool isOpen() const;
    // The open entries' labels in item order; empty while closed.
    std::vector<Label*> entryLabels() const;

    void Open();
    void Close();
    // Chooses the item of an open entry, by its place; an index outside the items is logged.
    void Choose(int index);

    // The click notification: opens the list, or closes it when open.
    void OnClick();
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string value_;
    Handle<Label> label_;
    Handle<SceneObject> entries_;
};

} // namespace Engine::Widgets
