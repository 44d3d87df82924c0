#include "engine/core/handle_types.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/camera.h"
#include "engine/reflection/registration.h"
#include "engine/ui/widgets/ui_camera.h"
#include "engine/ui/widgets/ui_control_scheme.h"
#include "engine/ui/widgets/widget_event_listener.h"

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
}
