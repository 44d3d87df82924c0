/*
 * Connects a tween to the pointer callbacks of the listener on its own object. Awake picks the
 * callbacks by trigger and hangs a handler on each; an event then runs through StartWhen, or
 * straight to StartTween for a click, and the base class plays the tween. The listener handle
 * stored by Awake is the one Unhook uses to take the handlers off again, on the next wake, on
 * return to the pool and on destruction.
 */
#include "ui/framework/canvas/abstract_button_tween.h"

#include "engine/core/log.h"

#include <string>

namespace Qor::UI::Canvas {

namespace {
// Each name forms a callback key together with the component, so Hook and Unhook must use the same
// name or a handler stays behind.
constexpr const char* kDown = "HandlePointerDown";
constexpr const char* kUp = "HandlePointerUp";
constexpr const char* kEnter = "HandlePointerEnter";
constexpr const char* kExit = "HandlePointerExit";
constexpr const char* kClick = "HandleClick";
} // namespace

void AbstractButtonTween::Awake()
{
    CachedComponent::Awake();
    // A second wake (pooled objects wake again) must not hook twice.
    Unhook();
    CanvasEventListener* found = CanvasEventListener::Get(cachedSceneObject());
    listener = found;
    if (!found)
        return;
    // Both kinds of a pair hook the same two callbacks, because one event starts the tween and the
    // other reverses it.
    switch (trigger) {
    case EventTriggerType::PointerEnter:
    case EventTriggerType::PointerExit:
        Hook(found->onPointerEnter, kEnter, &AbstractButtonTween::HandlePointerEnter);
        Hook(found->onPointerExit, kExit, &AbstractButtonTween::HandlePointerExit);
        break;
    case EventTriggerType::PointerDown:
    case EventTriggerType::PointerUp:
        Hook(found->onPointerUp, kUp, &AbstractButtonTween::HandlePointerUp);
        Hook(found->onPointerDown, kDown, &AbstractButtonTween::HandlePointerDown);
        break;
    case EventTriggerType::PointerClick:
        Hook(found->onPointerClick, kClick, &AbstractButtonTween::HandleClick);
        break;
    default:
        Engine::Log::Warning("Button tween trigger " + std::to_string(static_cast<int>(trigger)) +
                                 " is not a pointer event kind it knows; nothing is hooked",
                             this);
        break;
    }
}

void AbstractButtonTween::Hook(CanvasEventListener::VoidDelegate& callback, const char* name, Member member)
{
    // The handler captures a handle and not a bare pointer, so a call that comes after the
    // component has gone does nothing.
    callback.Add({this, name}, [self = Engine::Handle<AbstractButtonTween>(this), member](Engine::SceneObject* object) {
        if (AbstractButtonTween* owner = self.Get())
            (owner->*member)(object);
    });
}

void AbstractButtonTween::Unhook()
{
    CanvasEventListener* found = listener.Get();
    if (!found)
        return;
    // All five keys are removed without looking at trigger, which is public and may have changed
    // since Awake hooked by it.
    found->onPointerClick.Remove({this, kClick});
    found->onPointerDown.Remove({this, kDown});
    found->onPointerUp.Remove({this, kUp});
    found->onPointerEnter.Remove({this, kEnter});
    found->onPointerExit.Remove({this, kExit});
}

void AbstractButtonTween::StartWhen(EventTriggerType kind)
{
    // With PointerUp as the trigger, a press passes PointerDown, which differs, and plays the
    // tween back; the release matches and plays it forward.
    if (trigger == kind)
        StartTween();
    else
        StopTween();
}

void AbstractButtonTween::HandlePointerDown(Engine::SceneObject*) { StartWhen(EventTriggerType::PointerDown); }
void AbstractButtonTween::HandlePointerUp(Engine::SceneObject*) { StartWhen(EventTriggerType::PointerUp); }
void AbstractButtonTween::HandlePointerEnter(Engine::SceneObject*) { StartWhen(EventTriggerType::PointerEnter); }
void AbstractButtonTween::HandlePointerExit(Engine::SceneObject*) { StartWhen(EventTriggerType::PointerExit); }
void AbstractButtonTween::HandleClick(Engine::SceneObject*) { StartTween(); }

void AbstractButtonTween::HandlePress(bool pressed)
{
    if (pressed)
        StartTween();
    else
        StopTween();
}

void AbstractButtonTween::HandleHover(bool hovered) { HandlePress(hovered); }

void AbstractButtonTween::OnReturnedToPool()
{
    AbstractButtonTweener::OnReturnedToPool();
    Unhook();
}

void AbstractButtonTween::OnDestroy()
{
    // The handlers come off before the base kills the tween, so no pointer event can ask for it
    // afterwards.
    Unhook();
    AbstractButtonTweener::OnDestroy();
}

} // namespace Qor::UI::Canvas
