/*
 * Records pointer and selection events in flags and passes them on to callbacks. The handlers that
 * keep a flag update it first and then ask IsInteractable whether to invoke, so the flags stay
 * right while interaction is off. OnCanvasGroupChanged works out the canvas groups' part of that
 * answer in advance, which spares each event a walk up the hierarchy.
 */
#include "ui/framework/canvas/canvas_event_listener.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event_data.h"

namespace Qor::UI::Canvas {

// Components on the same object get the same listener, and so share its callbacks and its
// interactable switch.
CanvasEventListener* CanvasEventListener::Get(Engine::SceneObject* object)
{
    if (!object) {
        Engine::Log::Warning("CanvasEventListener.Get: no scene object given");
        return nullptr;
    }
    if (auto* listener = object->GetComponent<CanvasEventListener>())
        return listener;
    return object->AddComponent<CanvasEventListener>();
}

bool CanvasEventListener::IsInteractable() const { return groupsAllowInteraction && interactable; }

// Sliding off with the button held makes this false, as the exit clears isPointerInside; sliding
// back before the release makes it true again.
bool CanvasEventListener::IsPressed() const { return isActiveAndEnabled() && isPointerInside && isPointerDown; }

// No callbacks run here, so a listener disabled in mid-press sends its handlers neither an up nor
// an exit.
void CanvasEventListener::InstantClearState()
{
    isPointerInside = false;
    isPointerDown = false;
    hasSelection = false;
}

void CanvasEventListener::OnReturnedToPool()
{
    // This drops the handlers of every owner, so a component has to hook itself again when the
    // object is reused.
    onSelect.Clear();
    onPointerPress.Clear();
    onPointerClick.Clear();
    onPointerDown.Clear();
    onPointerUp.Clear();
    onPointerEnter.Clear();
    onPointerExit.Clear();
    interactable = true;
    isPointerInside = false;
    isPointerDown = false;
}

void CanvasEventListener::OnDisable()
{
    InstantClearState();
    Engine::ScriptComponent::OnDisable();
}

void CanvasEventListener::OnCanvasGroupChanged()
{
    // Up from the own object until a group says no or ignores the groups above it. A
    // disabled group counts as absent, as it does for the engine's alpha, and so does one
    // being destroyed, whose removal is noticed while it is still on its object.
    bool allow = true;
    for (Engine::SceneObject* object = sceneObject(); object; object = object->parent()) {
        m_CanvasGroupCache = object->GetComponents<Engine::CanvasGroup>();
        bool stop = false;
        for (const Engine::CanvasGroup* group : m_CanvasGroupCache) {
            if (!group->enabled() || group->IsDestroyRequested() || !group->IsAlive())
                continue;
            // Comes before the ignoreParentGroups test, so a group that blocks interaction and
            // also ignores its parents still says no. An interactable group that ignores its
            // parents ends the walk with a yes, even below a blocking one.
            if (!group->interactable()) {
                allow = false;
                stop = true;
                break;
            }
            if (group->ignoreParentGroups()) {
                stop = true;
                break;
            }
        }
        // The inner break leaves only this object's groups; the flag ends the climb as well.
        if (stop)
            break;
    }
    // Emptied because these are plain pointers, which would dangle once a group is destroyed.
    m_CanvasGroupCache.clear();
    groupsAllowInteraction = allow;
}

void CanvasEventListener::OnPointerEnter(Engine::PointerEventData&)
{
    isPointerInside = true;
    if (IsInteractable())
        onPointerEnter.Invoke(sceneObject());
}

void CanvasEventListener::OnPointerExit(Engine::PointerEventData&)
{
    isPointerInside = false;
    // If interaction is switched off between enter and exit, the exit is not sent, so handlers
    // cannot count on the two coming in pairs.
    if (IsInteractable())
        onPointerExit.Invoke(sceneObject());
}

void CanvasEventListener::OnPointerDown(Engine::PointerEventData& eventData)
{
    // Other buttons leave the flag and both callbacks alone, while OnPointerClick does not look at
    // the button.
    if (eventData.button != Engine::InputButton::Left)
        return;
    isPointerDown = true;
    if (!IsInteractable())
        return;
    // Held: a handler may destroy the object.
    Engine::SceneObject* object = sceneObject();
    onPointerDown.Invoke(object);
    onPointerPress.Invoke(object, true);
}

void CanvasEventListener::OnPointerUp(Engine::PointerEventData& eventData)
{
    if (eventData.button != Engine::InputButton::Left)
        return;
    // Cleared before the interactable test, or a release while interaction is off would leave the
    // listener looking held down.
    isPointerDown = false;
    if (!IsInteractable())
        return;
    Engine::SceneObject* object = sceneObject();
    onPointerUp.Invoke(object);
    onPointerPress.Invoke(object, false);
}

void CanvasEventListener::OnSelect(Engine::PointerEventData*)
{
    hasSelection = true;
    if (IsInteractable())
        onSelect.Invoke(sceneObject(), true);
}

void CanvasEventListener::OnDeselect(Engine::PointerEventData*)
{
    hasSelection = false;
    if (IsInteractable())
        onSelect.Invoke(sceneObject(), false);
}

void CanvasEventListener::OnPointerClick(Engine::PointerEventData&)
{
    if (IsInteractable())
        onPointerClick.Invoke(sceneObject());
}

} // namespace Qor::UI::Canvas
