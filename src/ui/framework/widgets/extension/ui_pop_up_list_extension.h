#pragma once

namespace Engine::Widgets {
class PopUpList;
}

namespace Qor::Legacy::WidgetExtensions::Extension {

class UIPopUpListExtension {
public:
    UIPopUpListExtension() = delete;

    // The place among the items of the text shown by the first label on the list's object or
    // below it, else of the list's value; -1 when it is not among them.
    static int GetSelectedIndex(const Engine::Widgets::PopUpList& list);
};

} // namespace Qor::Legacy::WidgetExtensions::Extension
