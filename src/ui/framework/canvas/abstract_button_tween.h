#pragma once

#include "engine/core/object.h"
#include "ui/framework/canvas/abstract_button_tweener.h"
#include "ui/framework/canvas/event_trigger_type.h"

namespace Qor::UI::Canvas {

// A button tweener driven by its object's listener: the tween plays forward on the
// trigger's event and back on its counterpart (down and up, enter and exit); a click
// trigger only ever plays it forward.
class AbstractButtonTween : public AbstractButtonTweener {
    RTTR_ENABLE(AbstractButtonTweener)
public:
    EventTriggerType trigger = EventTriggerType::PointerDown;

    void HandlePointerDown(Engine::SceneObject* object);
    void HandlePointerUp(Engine::SceneObject* object);
    void HandlePointerEnter(Engine::SceneObject* object);
    void HandlePointerExit(Engine::SceneObject* object);
    void HandleClick(Engine::SceneObject* object);
    // True starts the tween, false stops it; for callers that hook them themselves.
    void HandlePress(bool pressed);
    void HandleHover(bool hovered);

    void OnReturnedToPool() override;
    void Awake() override;
    void OnDestroy() override;

private:
    using Member = void (AbstractButtonTween::*)(Engine::SceneObject*);
    void Hook(CanvasEventListener::VoidDelegate& callback, const char* name, Member member);
    void Unhook();
    // Starts the tween when `kind` is the trigger, else stops it.
    void StartWhen(EventTriggerType kind);

    Engine::Handle<CanvasEventListener> listener;
};

} // namespace Qor::UI::Canvas
