/*
 * Turns a click on a canvas object into a flag that Validate reads, through a handler added at
 * entry and removed at exit.
 */
#include "visualsm/conditions/ui/is_pointer_clicked.h"

#include "ui/framework/canvas/canvas_event_listener.h"
#include "engine/core/owned_callback.h"
#include "engine/core/scene_object.h"

namespace Qor::StateMachine::Conditions::UI {

using Qor::UI::Canvas::CanvasEventListener;

void IsPointerClicked::OnStateEntered()
{
    // Cleared before the early return, so a click from an earlier visit cannot survive an entry
    // without an object.
    isValid = false;
    Engine::SceneObject* object = sceneObject.Value();
    if (!object)
        return;
    if (CanvasEventListener* listener = CanvasEventListener::Get(object))
        Engine::AddOwned(listener->onPointerClick, this, Member, [this](Engine::SceneObject*) { isValid = true; });
}

void IsPointerClicked::OnStateExit()
{
    Engine::SceneObject* object = sceneObject.Value();
    if (!object)
        return;
    // The key must use the same pair as the entry did.
    if (CanvasEventListener* listener = CanvasEventListener::Get(object))
        listener->onPointerClick.Remove(Engine::OwnedKey(this, Member));
}

} // namespace Qor::StateMachine::Conditions::UI
