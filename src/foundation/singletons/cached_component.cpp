/*
 * Keeps handles to a component's scene object, transform and layout rectangle to save repeated
 * lookups. Awake and OnEnable fill them in advance, and each accessor refills its own when it is
 * empty or dead.
 */
#include "foundation/singletons/cached_component.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace Qor {

Engine::SceneObject* CachedComponent::cachedSceneObject()
{
    if (!cachedSceneObjectDoNotUseDirectly)
        cachedSceneObjectDoNotUseDirectly = sceneObject();
    return cachedSceneObjectDoNotUseDirectly.Get();
}

Engine::Transform* CachedComponent::cachedTransform()
{
    if (!cachedTransformDoNotUseDirectly)
        cachedTransformDoNotUseDirectly = transform();
    return cachedTransformDoNotUseDirectly.Get();
}

Engine::RectTransform* CachedComponent::cachedRectTransform()
{
    // Does not consult hasNoRectTransform, so a rectangle added after a failed search is still
    // found here, at the cost of a search per call while there is none.
    if (!cachedRectTransformDoNotUseDirectly && sceneObject())
        cachedRectTransformDoNotUseDirectly = sceneObject()->GetComponent<Engine::RectTransform>();
    return cachedRectTransformDoNotUseDirectly.Get();
}

void CachedComponent::InitializeCaches()
{
    if (!cachedSceneObjectDoNotUseDirectly)
        cachedSceneObjectDoNotUseDirectly = sceneObject();
    if (!cachedTransformDoNotUseDirectly)
        cachedTransformDoNotUseDirectly = transform();
    if (!hasNoRectTransform && !cachedRectTransformDoNotUseDirectly && sceneObject()) {
        cachedRectTransformDoNotUseDirectly = sceneObject()->GetComponent<Engine::RectTransform>();
        // Remembers the failure, because OnEnable comes back here each time the component is
        // enabled.
        if (!cachedRectTransformDoNotUseDirectly)
            hasNoRectTransform = true;
    }
}

void CachedComponent::Awake() { InitializeCaches(); }
void CachedComponent::OnEnable() { InitializeCaches(); }
// An override that does not call this version leaves the shared flag unset.
void CachedComponent::OnApplicationQuit() { SetIsApplicationShuttingDown(true); }

} // namespace Qor
