#pragma once

#include "engine/core/callback.h"
#include "engine/core/scene_object.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Physics {

// What the 3D and the 2D listener share: six multicast fields any code may combine its
// handler into, raised from the engine's contact reports on this object while the listener
// and every listener above it let it interact. Each world has one listener class, so the
// ancestor walk looks for this base.
template <class TCollider, class TCollision>
class ContactEventListener : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using CollisionDelegate = Engine::Callback<void(const TCollision&)>;
    using ColliderDelegate = Engine::Callback<void(TCollider*)>;

    CollisionDelegate onCollisionEnter;
    CollisionDelegate onCollisionStay;
    CollisionDelegate onCollisionExit;
    ColliderDelegate onTriggerEnter;
    ColliderDelegate onTriggerStay;
    ColliderDelegate onTriggerExit;
    bool interactable = true;
    // False when this listener or one on an ancestor is switched off, as of the last
    // parent change.
    bool groupsAllowInteraction = true;

    // The listener of class Self on the object, added when it has none.
    template <class Self>
    static Self* GetOrAdd(Engine::SceneObject* sceneObject)
    {
        if (!sceneObject)
            return nullptr;
        if (Self* existing = sceneObject->GetComponent<Self>())
            return existing;
        return sceneObject->AddComponent<Self>();
    }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const { return groupsAllowInteraction && interactable; }

    // The scene-object pool takes the object back: every subscriber goes.
    void OnReturnedToPool()
    {
        onCollisionEnter.Clear();
        onCollisionStay.Clear();
        onCollisionExit.Clear();
        onTriggerEnter.Clear();
        onTriggerStay.Clear();
        onTriggerExit.Clear();
    }

    // Only a new parent recomputes the group switch; an ancestor switched later is not
    // heard until the next re-parenting.
    void OnTransformParentChanged() override
    {
        bool allowed = true;
        for (const Engine::SceneObject* level = sceneObject(); level; level = level->parent()) {
            eventListenerCache = level->template GetComponents<ContactEventListener>();
            for (const ContactEventListener* listener : eventListenerCache)
                if (!listener->interactable)
                    allowed = false;
        }
        eventListenerCache.clear();
        groupsAllowInteraction = allowed;
    }

protected:
    template <class Delegate, class Argument>
    void Raise(const Delegate& field, Argument&& argument) const
    {
        if (IsInteractable() && !field.Empty())
            field.Invoke(argument);
    }

private:
    std::vector<ContactEventListener*> eventListenerCache; // reused by the ancestor walk
};

} // namespace Qor::Physics
