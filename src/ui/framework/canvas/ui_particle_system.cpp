/*
 * Copies the sorting values of the nearest canvas to the particle renderers, at wake and on a
 * change of parent. These are plain copies: after changing the canvas's order, the offset or the
 * set of renderers, UpdateSortingOrder has to be called again.
 */
#include "ui/framework/canvas/ui_particle_system.h"

#include "engine/core/scene_object.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/canvas.h"
#include "foundation/pools/cached_list.h"

namespace Qor::UI::Canvas {

void UIParticleSystem::Awake()
{
    CachedComponent::Awake();
    UpdateSortingOrder();
}

void UIParticleSystem::OnTransformParentChanged() { UpdateSortingOrder(); }

void UIParticleSystem::UpdateSortingOrder()
{
    const Engine::Canvas* canvas = Engine::Canvas::FindNearest(sceneObject());
    if (!canvas)
        return;
    auto renderers = CachedList<Engine::Renderer*>::Get();
    if (includeChildren) {
        const auto found = sceneObject()->GetComponentsInChildren<Engine::Renderer>(true);
        renderers->assign(found.begin(), found.end());
    } else if (Engine::Renderer* own = sceneObject()->GetComponent<Engine::Renderer>()) {
        renderers->push_back(own);
    }
    for (Engine::Renderer* renderer : *renderers) {
        renderer->sortingLayerName = canvas->sortingLayerName;
        // A canvas at order 10 with offset 1 puts the particles at 11; a negative offset puts them
        // behind.
        renderer->sortingOrder = canvas->sortingOrder + offset;
    }
}

} // namespace Qor::UI::Canvas
