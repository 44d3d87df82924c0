/*
 * Makes the pointer, button tween and drag-and-drop components of the canvas known to the
 * reflection system by name. The block runs once, during static initialisation, before any of
 * these names can be looked up. Besides fields it registers some methods, so OnReturnedToPool can
 * be invoked by its string on the classes that list it. Base classes and the classes derived from
 * them have separate entries, and each entry lists only the members it adds.
 */
#include "ui/framework/canvas/abstract_button_tween.h"
#include "ui/framework/canvas/abstract_button_tweener.h"
#include "ui/framework/canvas/abstract_drag_drop_item.h"
#include "ui/framework/canvas/button_sound.h"
#include "ui/framework/canvas/canvas_event_listener.h"
#include "ui/framework/canvas/drag_drop_container.h"
#include "ui/framework/canvas/drag_drop_item.h"
#include "ui/framework/canvas/drag_drop_item_base.h"
#include "ui/framework/canvas/drag_drop_root.h"
#include "ui/framework/canvas/event_trigger_type.h"
#include "ui/framework/canvas/tween_button_color.h"
#include "ui/framework/canvas/tween_button_scale.h"

#include "engine/reflection/registration.h"

// TweenButtonColor and TweenButtonScale do not repeat "trigger": both name AbstractButtonTween as
// their base through RTTR_ENABLE, and RTTR finds inherited members that way. Dropping the entry of
// the base would therefore take the field from both. AbstractDragDropItem, DragDropContainer and
// DragDropRoot are registered without members, which still lets their types be found by name. A
// new EventTriggerType value has to be added to the list by hand.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::UI::Canvas;
    Enum<EventTriggerType>("Qor.UI.Canvas.EventTriggerType", {{"PointerEnter", EventTriggerType::PointerEnter},
                                                              {"PointerExit", EventTriggerType::PointerExit},
                                                              {"PointerDown", EventTriggerType::PointerDown},
                                                              {"PointerUp", EventTriggerType::PointerUp},
                                                              {"PointerClick", EventTriggerType::PointerClick}});
    Class<CanvasEventListener>("Qor.UI.Canvas.CanvasEventListener")
        .Field("interactable", &CanvasEventListener::interactable)
        .Method("OnReturnedToPool", &CanvasEventListener::OnReturnedToPool);

    Class<ButtonSound>("Qor.UI.Canvas.ButtonSound")
        .Field("eventType", &ButtonSound::eventType)
        .Field("sound", &ButtonSound::sound)
        .Method("OnReturnedToPool", &ButtonSound::OnReturnedToPool);
    Class<AbstractButtonTweener>("Qor.UI.Canvas.AbstractButtonTweener")
        .Field("time", &AbstractButtonTweener::time)
        .Field("delay", &AbstractButtonTweener::delay)
        .Field("easeIn", &AbstractButtonTweener::easeIn)
        .Field("easeOut", &AbstractButtonTweener::easeOut)
        .Field("updateMethod", &AbstractButtonTweener::updateMethod)
        .Method("OnReturnedToPool", &AbstractButtonTweener::OnReturnedToPool);
    Class<AbstractButtonTween>("Qor.UI.Canvas.AbstractButtonTween").Field("trigger", &AbstractButtonTween::trigger);
    Class<TweenButtonColor>("Qor.UI.Canvas.TweenButtonColor")
        .Field("color", &TweenButtonColor::color)
        .Field("tweenTarget", &TweenButtonColor::tweenTarget);
    Class<TweenButtonScale>("Qor.UI.Canvas.TweenButtonScale")
        .Field("scale", &TweenButtonScale::scale)
        .Field("tweenTarget", &TweenButtonScale::tweenTarget);

    Class<DragDropItemCommon>("Qor.UI.Canvas.DragDropItemCommon")
        .Field("clone", &DragDropItemCommon::clone)
        .Field("isDraggable", &DragDropItemCommon::isDraggable);
    Class<DragDropItem>("Qor.UI.Canvas.DragDropItem").Field("dragOnSurfaces", &DragDropItem::dragOnSurfaces);
    Class<AbstractDragDropItem>("Qor.UI.Canvas.AbstractDragDropItem");
    Class<DragDropContainer>("Qor.UI.Canvas.DragDropContainer");
    Class<DragDropRoot>("Qor.UI.Canvas.DragDropRoot");
}
