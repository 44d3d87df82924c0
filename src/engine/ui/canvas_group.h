#pragma once

#include "engine/core/component.h"

namespace Engine {

class SceneObject;

// Settings that the UI below an object shares: its alpha, whether it takes input and
// whether it blocks ray casts. Groups combine with the groups above them, up to and with
// the first one that ignores its parents. Every change, and the group's enabling,
// disabling, adding and removal, is noticed to the components of the subtree
// (OnCanvasGroupChanged). Tweens drive the alpha by its reflected name "alpha".
class CanvasGroup : public Component {
    RTTR_ENABLE(Component)
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // The product of the alphas of the enabled groups on the object and above it, up to and
    // with the first one that ignores its parents; 1 without groups. A group being
    // destroyed counts no more.
    static float InheritedAlpha(const SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace Engine
