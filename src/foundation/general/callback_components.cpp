/*
 * Forwards destroy, enable and disable events to subscribers, passing the scene object.
 */
#include "foundation/general/callback_components.h"

namespace Qor::General {

void OnDestroyDelegate::OnDestroy() { OnDestroyed.Invoke(sceneObject()); }

void OnEnableDelegate::OnEnable()
{
    // The base class's enable step completes before subscribers run.
    CachedComponent::OnEnable();
    OnEnabled.Invoke(sceneObject());
}

void OnEnableDelegate::OnDisable() { OnDisabled.Invoke(sceneObject()); }

} // namespace Qor::General
