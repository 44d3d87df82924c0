/*
 * Creates the tween that takes a panel's alpha to the authored value. The panel is resolved each
 * time a tween is created.
 */
#include "ui/framework/widgets/transition/panel_alpha_transition.h"

#include "engine/tween/tween_properties.h"
#include "engine/ui/widgets/panel.h"

namespace Qor::Legacy::WidgetExtensions::UI::Transition {

std::shared_ptr<Engine::Tween> PanelAlphaTransition::CreateTween()
{
    Engine::Widgets::Panel* target = panel.Get(*this, "PanelAlphaTransition", "widget panel");
    // Without a panel the caller still gets a tween of the same duration, bound to this component
    // and changing nothing.
    if (!target)
        return Engine::Tween::Create(this, time, CreateConfig());
    auto tween = Engine::Tween::Create(target, time, CreateConfig());
    tween->Add(Engine::TweenProperties::Named<float>("alpha", alpha));
    return tween;
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Transition
