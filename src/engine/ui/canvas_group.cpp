#include "engine/ui/canvas_group.h"

#include "engine/core/component_events.h"
#include "engine/core/scene_object.h"

namespace Engine {

void CanvasGroup::SetAlpha(float value)
{
    if (alpha_ == value)
        return;
    alpha_ = value;
    Changed();
}

void CanvasGroup::SetInteractable(bool value)
{
    if (interactable_ == value)
        return;
    interactable_ = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value)
{
    if (blocksRaycasts_ == value)
        return;
    blocksRaycasts_ = value;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    if (ignoreParentGroups_ == value)
        return;
    ignoreParentGroups_ = value;
    Changed();
}

float CanvasGroup::InheritedAlpha(const SceneObject& object)
{
    float alpha = 1.0f;
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled() || group->IsDestroyRequested() || !group->IsAlive())
                continue;
            alpha *= group->alpha_;
            if (group->ignoreParentGroups_)
                return alpha;
        }
    return alpha;
}

void CanvasGroup::OnEnable() { Changed(); }

// Also reached when the group is destroyed: it counts as gone by then.
void CanvasGroup::OnDisable() { Changed(); }

void CanvasGroup::Changed()
{
    // Before its first wake nothing below has an answer to correct; an authored value is
    // noticed with the enabling.
    if (SceneObject* owner = sceneObject(); owner && hasAwoken())
        NotifySubtree(*owner, &Component::OnCanvasGroupChanged);
}

} // namespace Engine
