#pragma once

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "visualsm/conditions/animator/scene_object/abstract_scene_object_behaviour.h"

#include <deque>

namespace Qor::Animation::Animator::StateMachineBehaviours::SceneObject {

// Places a copy of a template scene object (pooled or plain) for the length of its state:
// at the animator's root pose, or the origin, optionally parented to the animator and
// following one of its IK goals; when the state is left the copy goes back to the pool or
// is destroyed. Either way the copy stands at the given world pose, parented or not.
//
// A state may be entered again before it is left (a cross-fade into itself, or two states
// of a sub-state machine that carries the behaviour): each entry keeps its own copy, in
// entry order, each exit releases the oldest, and the IK pass moves every copy still held.
// An entry without a template holds no copy; its IK pass and exit do nothing.
class Instantiate : public AbstractSceneObjectBehaviour {
    RTTR_ENABLE(AbstractSceneObjectBehaviour)
public:
    Engine::Handle<Engine::SceneObject> sceneObject; // the template
    bool useLimb = false;
    Engine::AvatarIKGoal limb = Engine::AvatarIKGoal::LeftFoot;
    bool usePool = true;
    bool parentToAnimator = true;
    bool useAnimatorPosition = true;
    bool useAnimatorRotation = true;
    Engine::Handle<Engine::SceneObject> instance; // not authored; the copy of the latest entry

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    // The copies of the entries not yet left, oldest first (empty handles for entries
    // without a template).
    const std::deque<Engine::Handle<Engine::SceneObject>>& entries() const { return entries_; }

private:
    Engine::SceneObject* Place(Engine::Animator& animator) const;

    std::deque<Engine::Handle<Engine::SceneObject>> entries_;
};

} // namespace Qor::Animation::Animator::StateMachineBehaviours::SceneObject
