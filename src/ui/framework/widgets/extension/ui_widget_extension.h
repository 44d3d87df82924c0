#pragma once

#include "engine/ui/widgets/widget_pivot.h"

namespace Engine::Widgets {
class Widget;
}

namespace Qor::Legacy::WidgetExtensions::Extension {

// Pivot tests and anchoring of a widget to a point of another.
class UIWidgetExtension {
public:
    UIWidgetExtension() = delete;

    // Sets the pivot first, then anchors as below.
    static void AnchorToWidget(Engine::Widgets::Widget& widget, Engine::Widgets::WidgetPivot pivot,
                               Engine::Widgets::Widget& target, int anchorPoint);
    // Anchors the widget's sides at the target's point of that pivot number (above 8: the
    // centre, horizontally): a left, right, top or bottom pivot takes only the side it stands
    // on and frees the opposite one, a middle pivot takes both. The toolkit places the sides
    // at its next anchor update.
    static void AnchorToWidget(Engine::Widgets::Widget& widget, Engine::Widgets::Widget& target, int anchorPoint);

    static bool IsLeft(Engine::Widgets::WidgetPivot pivot);
    static bool IsRight(Engine::Widgets::WidgetPivot pivot);
    static bool IsTop(Engine::Widgets::WidgetPivot pivot);
    static bool IsBottom(Engine::Widgets::WidgetPivot pivot);

    // Enables or disables the collider on the widget's own object; nothing without one.
    static void SetInteractable(Engine::Widgets::Widget& widget, bool enable);
};

} // namespace Qor::Legacy::WidgetExtensions::Extension
