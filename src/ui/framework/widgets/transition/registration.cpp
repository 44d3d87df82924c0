/*
 * Makes the transitions of this folder and their direction enum known to the reflection system, so
 * that they can be found by name and their authored fields set. Each type is registered under a
 * dotted name with its public data field.
 */
#include "ui/framework/widgets/transition/panel_alpha_transition.h"
#include "ui/framework/widgets/transition/position_screen_transition.h"
#include "ui/framework/widgets/transition/screen_direction.h"
#include "ui/framework/widgets/transition/widget_color_transition.h"

#include "engine/reflection/registration.h"

// The block runs during static initialisation, before main. The names are plain strings that the
// compiler does not compare with the code, so renaming a class or field leaves its registered name
// unchanged.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::Legacy::WidgetExtensions::UI::Transition;
    Enum<ScreenDirection>("Qor.Legacy.WidgetExtensions.UI.Transition.ScreenDirection",
                          {{"Left", ScreenDirection::Left},
                           {"Right", ScreenDirection::Right},
                           {"Up", ScreenDirection::Up},
                           {"Down", ScreenDirection::Down}});
    Class<PanelAlphaTransition>("Qor.Legacy.WidgetExtensions.UI.Transition.PanelAlphaTransition")
        .Field("alpha", &PanelAlphaTransition::alpha);
    Class<WidgetColorTransition>("Qor.Legacy.WidgetExtensions.UI.Transition.WidgetColorTransition")
        .Field("color", &WidgetColorTransition::color);
    Class<PositionScreenTransition>("Qor.Legacy.WidgetExtensions.UI.Transition.PositionScreenTransition")
        .Field("direction", &PositionScreenTransition::direction);
}
