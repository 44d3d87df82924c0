/*
 * Detects a crossing by comparing the side a body is on when it enters with the side it is on when
 * it leaves. Awake subscribes to the enter and exit events of a TriggerDelegate; enter stores a
 * signed distance under the body's instance id, and exit measures again, removes the entry and
 * invokes OnTriggerPassed if the signs differ.
 */
#include "rendering/physics/trigger_pass_delegate.h"

#include "engine/core/transform.h"
#include "engine/math/vector3.h"

#include <iterator>

namespace Qor::Physics {

namespace {

Engine::Rigidbody* AttachedBody(const Engine::Collider* collider)
{
    if (!collider || !collider->sceneObject())
        return nullptr;
    return collider->sceneObject()->GetComponentInParent<Engine::Rigidbody>(true);
}

} // namespace

void TriggerPassDelegate::Awake()
{
    AbstractTriggerDelegate::Awake();
    if (!trigger) {
        auto* inner = sceneObject()->AddComponent<TriggerDelegate>();
        inner->SetHideFlags(Engine::HideFlags::DontSave | Engine::HideFlags::NotEditable);
        // The mask is copied only here, so a later change of layerMask does not reach the inner
        // trigger.
        inner->targetLayerMask = layerMask;
        trigger = inner;
    }
    // A second wake (pool reuse) must not subscribe twice.
    if (subscribedTo == trigger)
        return;
    // The trigger was swapped since the last wake: the old subscriptions have to go before enterId
    // and exitId are overwritten, or they could no longer be removed.
    if (TriggerDelegate* old = subscribedTo.Get()) {
        old->TriggerEnter.Remove(enterId);
        old->TriggerExit.Remove(exitId);
    }
    subscribedTo = trigger;
    const Engine::Handle<TriggerPassDelegate> self(this);
    enterId = trigger->TriggerEnter.Add([self](Engine::Collider* own, Engine::Collider* other) {
        if (TriggerPassDelegate* pass = self.Get())
            pass->HandleTriggerEnterEvent(own, other);
    });
    exitId = trigger->TriggerExit.Add([self](Engine::Collider* own, Engine::Collider* other) {
        if (TriggerPassDelegate* pass = self.Get())
            pass->HandleTriggerExitEvent(own, other);
    });
}

void TriggerPassDelegate::OnDestroy()
{
    if (TriggerDelegate* inner = subscribedTo.Get()) {
        inner->TriggerEnter.Remove(enterId);
        inner->TriggerExit.Remove(exitId);
    }
    AbstractTriggerDelegate::OnDestroy();
}

void TriggerPassDelegate::OnReturnedToPool()
{
    // Only outside listeners and entries are cleared. The subscription to the inner trigger stays,
    // which is why Awake compares subscribedTo.
    OnTriggerPassed.Clear();
    enteredRigidbody.clear();
}

bool TriggerPassDelegate::HasEntry(const Engine::Rigidbody* body) const
{
    return body && enteredRigidbody.contains(body->GetInstanceID());
}

float TriggerPassDelegate::SignedDistance(const Engine::Collider& other) const
{
    const auto* own = sceneObject()->GetComponent<Engine::Collider>();
    const Engine::Vector3 ownCenter = own ? own->bounds().center : transform()->position();
    // With a world normal of (1,0,0), an own centre at x = 10 and the other at x = 8, the result
    // is -2.
    const Engine::Vector3 normal = transform()->TransformDirection(separationNormal);
    return Engine::Vector3::Dot(other.bounds().center - ownCenter, normal);
}

void TriggerPassDelegate::HandleTriggerEnterEvent(Engine::Collider* /*own*/, Engine::Collider* other)
{
    Engine::Rigidbody* body = AttachedBody(other);
    // A body with several colliders keeps the distance of the first one that entered.
    if (!body || enteredRigidbody.contains(body->GetInstanceID()))
        return;
    enteredRigidbody[body->GetInstanceID()] = Entry{body, SignedDistance(*other)};
}

void TriggerPassDelegate::HandleTriggerExitEvent(Engine::Collider* own, Engine::Collider* other)
{
    if (Engine::Rigidbody* body = AttachedBody(other)) {
        const auto found = enteredRigidbody.find(body->GetInstanceID());
        if (found != enteredRigidbody.end()) {
            // The sign of zero counts as positive.
            const bool before = found->second.distance >= 0.0f;
            // Entering at -2 and leaving at 1.5 is a pass; leaving at -0.5 is not.
            const bool after = SignedDistance(*other) >= 0.0f;
            // Erased before the listeners run, so HasEntry is already false for them and a change
            // they make to the map cannot invalidate found.
            enteredRigidbody.erase(found);
            if (before != after && !OnTriggerPassed.Empty())
                OnTriggerPassed.Invoke(own, other);
        }
    }
    DropEntriesOfDeadBodies();
}

void TriggerPassDelegate::OnTriggerExit(Engine::Collider* /*other*/) { DropEntriesOfDeadBodies(); }

void TriggerPassDelegate::DropEntriesOfDeadBodies()
{
    std::erase_if(enteredRigidbody, [](const auto& entry) { return !entry.second.body; });
}

} // namespace Qor::Physics
