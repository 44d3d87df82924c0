/*
 * Writes one float into the animator on the same object, at waking and again at each enabling;
 * without an animator nothing is written.
 */
#include "visualsm/conditions/animator/cycle_offset.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

namespace Qor::Animation::Animator {

void CycleOffset::Awake()
{
    CachedComponent::Awake();
    Apply();
}

void CycleOffset::OnEnable()
{
    CachedComponent::OnEnable();
    Apply();
}

void CycleOffset::Apply()
{
    if (Engine::Animator* animator = sceneObject()->GetComponent<Engine::Animator>())
        animator->SetFloat(offsetParameter, offset);
}

} // namespace Qor::Animation::Animator
