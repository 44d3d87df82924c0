/*
 * Makes a copy of the template at each state entry, moves the held copies during the IK pass and
 * releases the oldest at each exit. `Place` does the making, and the queue of handles links the
 * three callbacks. `usePool` is read at entry and again at exit, so it must not change while
 * copies are held, or a copy would be released by the wrong route.
 */
#include "visualsm/conditions/animator/scene_object/instantiate.h"

#include "engine/core/transform.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/pools/scene_object_pool.h"

namespace Qor::Animation::Animator::StateMachineBehaviours::SceneObject {

Engine::SceneObject* Instantiate::Place(Engine::Animator& animator) const
{
    Engine::SceneObject* original = sceneObject.Get();
    // A null result still gets a place in the queue, as an empty handle.
    if (!original)
        return nullptr;
    const Engine::Vector3 position = useAnimatorPosition ? animator.rootPosition() : Engine::Vector3::zero;
    const Engine::Quaternion rotation = useAnimatorRotation ? animator.rootRotation() : Engine::Quaternion::identity;
    Engine::SceneObject* parent = parentToAnimator ? animator.sceneObject() : nullptr;
    if (usePool)
        return SceneObjectPool::Instantiate(original, parent, position, rotation, std::nullopt);
    Engine::SceneObject* copy = Engine::Instantiate(original, position, rotation);
    // Parented keeping its world pose, as the pooled copy is placed.
    if (copy && parent)
        copy->transform()->SetParent(parent->transform(), true);
    return copy;
}

void Instantiate::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer)
{
    // Every entry takes a place, a copy or none, so that each exit pairs with its entry.
    Engine::SceneObject* copy = Place(animator);
    // Without a new copy, `instance` goes on naming the earlier one.
    if (copy)
        instance = copy;
    entries_.emplace_back(copy);
    AbstractSceneObjectBehaviour::OnStateEnter(animator, state, layer);
}

void Instantiate::OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer)
{
    // Every held copy gets the same goal pose, in world space; handles that yield null are passed
    // over.
    if (useLimb)
        for (const Engine::Handle<Engine::SceneObject>& held : entries_)
            if (Engine::SceneObject* copy = held.Get())
                copy->transform()->SetPositionAndRotation(animator.GetIKPosition(limb), animator.GetIKRotation(limb));
    AbstractSceneObjectBehaviour::OnStateIK(animator, state, layer);
}

void Instantiate::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer)
{
    if (!entries_.empty()) {
        Engine::SceneObject* oldest = entries_.front().Get();
        entries_.pop_front();
        // A copy already due for destruction is neither pooled nor destroyed a second time, but
        // its entry has been removed all the same.
        if (oldest && !oldest->IsDestroyRequested()) {
            if (usePool)
                SceneObjectPool::ReturnToPool(oldest);
            else
                Qor::Extensions::SceneObjectExtension::Destroy(oldest);
        }
    }
    AbstractSceneObjectBehaviour::OnStateExit(animator, state, layer);
}

} // namespace Qor::Animation::Animator::StateMachineBehaviours::SceneObject
