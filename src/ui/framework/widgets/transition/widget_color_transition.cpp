/*
 * Creates the tween that takes a widget's colour, alpha included, to the authored value. The
 * widget is resolved each time a tween is created.
 */
#include "ui/framework/widgets/transition/widget_color_transition.h"

#include "engine/tween/tween_properties.h"
#include "engine/ui/widgets/widget.h"

namespace Qor::Legacy::WidgetExtensions::UI::Transition {

std::shared_ptr<Engine::Tween> WidgetColorTransition::CreateTween()
{
    Engine::Widgets::Widget* target = widget.Get(*this, "WidgetColorTransition", "widget");
    // Without a widget an empty tween of the same duration stands in, so the caller never gets
    // null.
    if (!target)
        return Engine::Tween::Create(this, time, CreateConfig());
    auto tween = Engine::Tween::Create(target, time, CreateConfig());
    tween->Add(Engine::TweenProperties::Named<Engine::Color>("color", color));
    return tween;
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Transition
