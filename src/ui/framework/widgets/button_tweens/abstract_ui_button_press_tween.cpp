/*
 * Translates press, hover, drag and click notifications into starting or stopping the inherited
 * tween. Awake copies the trigger into hooked and the handlers test that copy, so a trigger
 * changed later has no effect until the next wake.
 */
#include "ui/framework/widgets/button_tweens/abstract_ui_button_press_tween.h"

#include "engine/core/log.h"
#include "engine/ui/widgets/ui_camera.h"

#include <string>

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

void AbstractUIButtonPressTween::Awake()
{
    CachedComponent::Awake();
    switch (trigger) {
    case Type::OnPress:
    case Type::OnHover:
    case Type::OnDragOver:
    case Type::OnClick: hooked = trigger; break;
    // An enum over int can hold a number without an enumerator. Leaving hooked empty makes every
    // handler's test fail.
    default:
        hooked.reset();
        Engine::Log::Warning("Button press tween trigger " + std::to_string(static_cast<int>(trigger)) +
                                 " is not one it knows; it reacts to nothing",
                             this);
        break;
    }
}

void AbstractUIButtonPressTween::OnPress(bool isPressed)
{
    if (Hooked(Type::OnPress)) {
        if (isPressed)
            StartTween();
        else
            StopTween();
    } else if (Hooked(Type::OnHover) && !isPressed && Engine::Widgets::UiCamera::hoveredObject() != sceneObject()) {
        // Released away from the button: the hover stayed with it through the press, so no
        // hover-out may have ended the tween.
        StopTween();
    }
}

void AbstractUIButtonPressTween::OnHover(bool isOver)
{
    // A repeated value must not start or reverse the tween a second time.
    if (!Hooked(Type::OnHover) || isOver == wasHovered)
        return;
    wasHovered = isOver;
    if (isOver)
        StartTween();
    else
        StopTween();
}

void AbstractUIButtonPressTween::OnDragOver(Engine::SceneObject*)
{
    if (Hooked(Type::OnDragOver))
        StartTween();
}

void AbstractUIButtonPressTween::OnDragOut(Engine::SceneObject*)
{
    if (Hooked(Type::OnDragOver))
        StopTween();
}

void AbstractUIButtonPressTween::OnClick()
{
    // A click has no opposite notification, so no handler here stops this tween; the base class's
    // rewind brings back the resting value.
    if (Hooked(Type::OnClick))
        StartTween();
}

void AbstractUIButtonPressTween::OnReturnedToPool()
{
    // If this stayed true, the first hover-in after reuse would be dropped as a repeat.
    wasHovered = false;
    hooked.reset();
    AbstractUIButtonTweener::OnReturnedToPool();
}

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
