/*
 * Describes the button tweens to the reflection system: their settings as fields, their
 * notification handlers as methods, and the press trigger as a named enum. As the registration
 * runs during static initialization, it must not rely on objects that are set up later.
 */
#include "ui/framework/widgets/button_tweens/abstract_ui_button_click_tween.h"
#include "ui/framework/widgets/button_tweens/abstract_ui_button_press_tween.h"
#include "ui/framework/widgets/button_tweens/abstract_ui_button_tweener.h"
#include "ui/framework/widgets/button_tweens/ui_button_press_tween_scale.h"
#include "ui/framework/widgets/button_tweens/ui_button_press_tween_widget_color.h"
#include "ui/framework/widgets/button_tweens/ui_button_tween_offset.h"

#include "engine/reflection/registration.h"

// A new press trigger needs an entry in this enum list and also a case in the press tween's Awake,
// which otherwise treats it as unknown. wasHovered is running state, so it is visible by name but
// marked NonSerialized, while hooked is not listed because Awake sets it from the trigger. The
// click tween's OnClick is virtual, so the pointer registered here also reaches a subclass's
// override. Blend goes through its getter and setter instead of exposing a member directly.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens;
    using PressType = AbstractUIButtonPressTween::Type;
    Enum<PressType>("Qor.Legacy.WidgetExtensions.UI.ButtonTweens.AbstractUIButtonPressTween.Type",
                    {{"OnPress", PressType::OnPress},
                     {"OnHover", PressType::OnHover},
                     {"OnDragOver", PressType::OnDragOver},
                     {"OnClick", PressType::OnClick}});
    // Its fields and its pool message are the canvas tweener's.
    Class<AbstractUIButtonTweener>("Qor.Legacy.WidgetExtensions.UI.ButtonTweens.AbstractUIButtonTweener");
    Class<AbstractUIButtonClickTween>("Qor.Legacy.WidgetExtensions.UI.ButtonTweens.AbstractUIButtonClickTween")
        .Method("OnClick", &AbstractUIButtonClickTween::OnClick);
    Class<AbstractUIButtonPressTween>("Qor.Legacy.WidgetExtensions.UI.ButtonTweens.AbstractUIButtonPressTween")
        .Field("trigger", &AbstractUIButtonPressTween::trigger)
        .Field("wasHovered", &AbstractUIButtonPressTween::wasHovered, NonSerialized)
        .Method("OnPress", &AbstractUIButtonPressTween::OnPress)
        .Method("OnHover", &AbstractUIButtonPressTween::OnHover)
        .Method("OnDragOver", &AbstractUIButtonPressTween::OnDragOver)
        .Method("OnDragOut", &AbstractUIButtonPressTween::OnDragOut)
        .Method("OnClick", &AbstractUIButtonPressTween::OnClick);
    Class<UIButtonPressTweenScale>("Qor.Legacy.WidgetExtensions.UI.ButtonTweens.UIButtonPressTweenScale")
        .Field("scale", &UIButtonPressTweenScale::scale)
        .Field("tweenTarget", &UIButtonPressTweenScale::tweenTarget);
    Class<UIButtonTweenOffset>("Qor.Legacy.WidgetExtensions.UI.ButtonTweens.UIButtonTweenOffset")
        .Field("tweenTarget", &UIButtonTweenOffset::tweenTarget)
        .Field("offset", &UIButtonTweenOffset::offset);
    Class<UIButtonPressTweenWidgetColor>("Qor.Legacy.WidgetExtensions.UI.ButtonTweens.UIButtonPressTweenWidgetColor")
        .Field("color", &UIButtonPressTweenWidgetColor::color)
        .Field("target", &UIButtonPressTweenWidgetColor::target)
        .Property("Blend", &UIButtonPressTweenWidgetColor::Blend, &UIButtonPressTweenWidgetColor::SetBlend);
}
