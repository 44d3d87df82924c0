/*
 * Describes the toolkit's input components to the reflection system, so that code and data can
 * reach them by name instead of by C++ type. Enums are entered with a name for each value, and
 * classes with the fields and methods that are to be reachable. Each of the four components also
 * registers its handle type. The event listener exposes only its notification methods, while the
 * anchor exposes only its settings, and the scroll view has both.
 */
#include "engine/core/handle_types.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/camera.h"
#include "engine/reflection/registration.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/ui_camera.h"
#include "engine/ui/widgets/ui_control_scheme.h"
#include "engine/ui/widgets/widget_anchor.h"
#include "engine/ui/widgets/widget_event_listener.h"

// The block runs during static initialization, so nothing in it may depend on engine state that is
// set up later. The strings are lookup keys apart from the C++ names: a member can be renamed
// without touching its string, but a changed string breaks whatever looks it up by the old one. A
// member left out, such as WidgetAnchor::UpdateAnchor, cannot be found by name through these
// entries. A new enumerator needs its own pair here, and one added to WidgetAnchorSide also needs
// its entry in the fraction table of SideFraction.
RTTR_REGISTRATION
{
    using namespace Engine::Widgets;
    using namespace Engine::Reflection;
    Enum<ControlScheme>("Engine.Widgets.ControlScheme", {{"Mouse", ControlScheme::Mouse},
                                                         {"Touch", ControlScheme::Touch},
                                                         {"Controller", ControlScheme::Controller}});
    Class<UiCamera>("Engine.Widgets.UiCamera")
        .Field("eventReceiverMask", &UiCamera::eventReceiverMask)
        .Field("dragThreshold", &UiCamera::dragThreshold);
    Engine::HandleTypes::Register<UiCamera>();

    Class<WidgetEventListener>("Engine.Widgets.WidgetEventListener")
        .Method("OnClick", &WidgetEventListener::OnClick)
        .Method("OnHover", &WidgetEventListener::OnHover)
        .Method("OnPress", &WidgetEventListener::OnPress)
        .Method("OnSelect", &WidgetEventListener::OnSelect)
        .Method("OnDragStart", &WidgetEventListener::OnDragStart)
        .Method("OnDrag", &WidgetEventListener::OnDrag)
        .Method("OnDragOver", &WidgetEventListener::OnDragOver)
        .Method("OnDragOut", &WidgetEventListener::OnDragOut)
        .Method("OnDragEnd", &WidgetEventListener::OnDragEnd)
        .Method("OnScroll", &WidgetEventListener::OnScroll);
    Engine::HandleTypes::Register<WidgetEventListener>();

    Enum<WidgetAnchorSide>("Engine.Widgets.WidgetAnchorSide", {{"BottomLeft", WidgetAnchorSide::BottomLeft},
                                                               {"Left", WidgetAnchorSide::Left},
                                                               {"TopLeft", WidgetAnchorSide::TopLeft},
                                                               {"Top", WidgetAnchorSide::Top},
                                                               {"TopRight", WidgetAnchorSide::TopRight},
                                                               {"Right", WidgetAnchorSide::Right},
                                                               {"BottomRight", WidgetAnchorSide::BottomRight},
                                                               {"Bottom", WidgetAnchorSide::Bottom},
                                                               {"Center", WidgetAnchorSide::Center}});
    Class<WidgetAnchor>("Engine.Widgets.WidgetAnchor")
        .Field("side", &WidgetAnchor::side)
        .Field("relativeOffset", &WidgetAnchor::relativeOffset)
        .Field("pixelOffset", &WidgetAnchor::pixelOffset)
        .Field("uiCamera", &WidgetAnchor::uiCamera);
    Engine::HandleTypes::Register<WidgetAnchor>();

    Enum<ScrollMovement>("Engine.Widgets.ScrollMovement", {{"Horizontal", ScrollMovement::Horizontal},
                                                           {"Vertical", ScrollMovement::Vertical},
                                                           {"Both", ScrollMovement::Both}});
    Class<ScrollView>("Engine.Widgets.ScrollView")
        .Field("movement", &ScrollView::movement)
        .Field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
        .Field("disableDragIfFits", &ScrollView::disableDragIfFits)
        .Field("scrollWheelFactor", &ScrollView::scrollWheelFactor)
        .Method("OnDrag", &ScrollView::OnDrag)
        .Method("OnScroll", &ScrollView::OnScroll);
    Engine::HandleTypes::Register<ScrollView>();
}
