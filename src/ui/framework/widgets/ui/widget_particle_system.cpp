/*
 * Copies the enclosing panel's sorting layer and order to particle renderers, on waking and
 * whenever the parent changes. A later change to the panel's own order is not noticed, so it needs
 * another call to UpdateSortingOrder.
 */
#include "ui/framework/widgets/ui/widget_particle_system.h"

#include "engine/core/scene_object.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/widgets/panel.h"

#include <vector>

namespace Qor::Legacy::WidgetExtensions::UI {

void WidgetParticleSystem::Awake()
{
    CachedComponent::Awake();
    UpdateSortingOrder();
}

void WidgetParticleSystem::OnTransformParentChanged() { UpdateSortingOrder(); }

void WidgetParticleSystem::UpdateSortingOrder()
{
    Engine::SceneObject* object = cachedSceneObject();
    const auto* panel = object->GetComponentInParent<Engine::Widgets::Panel>(true);
    if (!panel)
        return;
    std::vector<Engine::Renderer*> renderers;
    // Inactive renderers are included, so those switched on later are already sorted.
    if (includeChildren)
        renderers = object->GetComponentsInChildren<Engine::Renderer>(true);
    else if (auto* own = object->GetComponent<Engine::Renderer>())
        renderers.push_back(own);
    for (Engine::Renderer* renderer : renderers) {
        renderer->sortingLayerName = panel->sortingLayerName;
        // With a panel order of 5 and an offset of 1, every renderer gets 6.
        renderer->sortingOrder = panel->sortingOrder + offset;
    }
}

} // namespace Qor::Legacy::WidgetExtensions::UI
