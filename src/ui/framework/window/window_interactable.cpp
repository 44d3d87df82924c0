/*
 * Applies one interactable state to a window's controls, with the canvas group cache and its flag
 * owned by the caller.
 */
#include "ui/framework/window/window_interactable.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "foundation/extensions/scene_object_extension.h"

namespace Qor::UI::Window {

void WindowInteractable::Set(Engine::SceneObject* window, Engine::Handle<Engine::CanvasGroup>& cachedCanvasGroup,
                             bool& canvasGroupSearched, bool interactable)
{
    if (!window)
        return;
    // A separate flag records the search, so a window without a canvas group is searched once and
    // not on each call.
    if (!canvasGroupSearched) {
        canvasGroupSearched = true;
        cachedCanvasGroup = window->GetComponent<Engine::CanvasGroup>();
    }
    if (Engine::CanvasGroup* group = cachedCanvasGroup.Get())
        group->SetInteractable(interactable);
    Qor::Extensions::SceneObjectExtension::SetInteractable(window, interactable);
    // The scroll views are switched through their enabled state, the scroll bars through their
    // interactable flag.
    for (Engine::ScrollRect* scrollView : window->GetComponentsInChildren<Engine::ScrollRect>(true))
        scrollView->SetEnabled(interactable);
    for (Engine::Scrollbar* scrollBar : window->GetComponentsInChildren<Engine::Scrollbar>(true))
        scrollBar->SetInteractable(interactable);
}

} // namespace Qor::UI::Window
