#pragma once

#include "engine/core/object.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Animation;
class Animator;
class Component;
class SceneObject;

// The animators' part of the frame's animation phase, in three passes over the enabled
// animators on active objects, in the order they were first enabled:
//   1. every animator advances by the scaled delta time (Animator::Advance);
//   2. root motion: handed to the object's components through OnAnimatorMove when one of
//      them takes it, else applied to the transform when the animator applies root motion;
//   3. IK: for each layer that asks for one, OnAnimatorIK(layer) to the object's components,
//      with the animator taking IK goals meanwhile.
// Then the clip animations (Animation) advance by the same delta, in the order they were
// first enabled. Created with the runtime's first animator or clip animation.
class AnimationPhase {
public:
    AnimationPhase();
    static void Track(Animator* animator);
    static void Track(Animation* animation);
    static AnimationPhase& Current();
    void Run(float deltaTime);

    // Whether an enabled component of the object other than its animators takes root motion:
    // one of a registered type that overrides OnAnimatorMove.
    bool TakesRootMotion(const SceneObject& object);

private:
    void RootMotion(Animator& animator);
    void IKPasses(Animator& animator);

    void AdvanceClips(float deltaTime);

    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<Animation>> clips_;
    bool dirty_ = false;
    std::unordered_map<std::type_index, bool> takers_;
};

} // namespace Engine
