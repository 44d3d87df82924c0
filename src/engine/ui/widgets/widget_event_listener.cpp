/*
 * Passes each toolkit notification to the matching callback, with the listener's own object put
 * before the other arguments. Other code starts at Get, which finds or adds the listener, and then
 * hangs its handlers on the public callbacks. The component keeps no state besides those handlers.
 */
#include "engine/ui/widgets/widget_event_listener.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Engine::Widgets {

WidgetEventListener* WidgetEventListener::Get(SceneObject* object)
{
    if (!object) {
        Log::Warning("WidgetEventListener.Get: no scene object given");
        return nullptr;
    }
    // Callers asking for the same object share one listener, so a Clear by one of them also drops
    // the handlers of the others.
    if (auto* listener = object->GetComponent<WidgetEventListener>())
        return listener;
    return object->AddComponent<WidgetEventListener>();
}

// A callback added to the class needs a line here as well, or its handlers would survive a Clear.
void WidgetEventListener::Clear()
{
    onClick.Clear();
    onHover.Clear();
    onPress.Clear();
    onSelect.Clear();
    onDragStart.Clear();
    onDrag.Clear();
    onDragOver.Clear();
    onDragOut.Clear();
    onDragEnd.Clear();
    onScroll.Clear();
}

void WidgetEventListener::OnClick() { onClick.Invoke(sceneObject()); }
void WidgetEventListener::OnHover(bool isOver) { onHover.Invoke(sceneObject(), isOver); }
void WidgetEventListener::OnPress(bool isPressed) { onPress.Invoke(sceneObject(), isPressed); }
void WidgetEventListener::OnSelect(bool selected) { onSelect.Invoke(sceneObject(), selected); }
void WidgetEventListener::OnDragStart() { onDragStart.Invoke(sceneObject()); }
void WidgetEventListener::OnDrag(Vector2 delta) { onDrag.Invoke(sceneObject(), delta); }
// Both arguments are scene objects: the listener's own comes first, the dragged one second.
void WidgetEventListener::OnDragOver(SceneObject* dragged) { onDragOver.Invoke(sceneObject(), dragged); }
void WidgetEventListener::OnDragOut(SceneObject* dragged) { onDragOut.Invoke(sceneObject(), dragged); }
void WidgetEventListener::OnDragEnd() { onDragEnd.Invoke(sceneObject()); }
void WidgetEventListener::OnScroll(float delta) { onScroll.Invoke(sceneObject(), delta); }

} // namespace Engine::Widgets
