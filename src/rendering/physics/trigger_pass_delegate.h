#pragma once

#include "engine/core/callback.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "rendering/physics/abstract_trigger_delegate.h"
#include "rendering/physics/trigger_delegate.h"

#include <unordered_map>

namespace Qor::Physics {

// Tells when a body passes through the trigger on its object from one side of
// separationNormal to the other.
class TriggerPassDelegate : public AbstractTriggerDelegate<Engine::Collider> {
    RTTR_ENABLE(Qor::Physics::AbstractTriggerDelegate<Engine::Collider>)
public:
    using TriggerPassedDelegate = Engine::Callback<void(Engine::Collider*, Engine::Collider*)>;

    Engine::Vector3 separationNormal = Engine::Vector3::zero; // local space
    int layerMask = ~0; // given to the inner trigger delegate when this one creates it
    TriggerPassedDelegate OnTriggerPassed;
    // The trigger whose enter and exit are used; created hidden at wake when not set.
    Engine::Handle<TriggerDelegate> trigger;

    void Awake() override;
    void OnDestroy() override;
    void OnReturnedToPool();
    // A collider destroyed inside gets its exit with itself already gone, which the inner
    // trigger cannot pass on: its body's entry goes here.
    void OnTriggerExit(Engine::Collider* other) override;

    // Whether a body has entered and not yet left.
    bool HasEntry(const Engine::Rigidbody* body) const;

    struct Entry {
        Engine::Handle<Engine::Rigidbody> body;
        float distance = 0.0f;
    };
    // The signed distance of each body at its entry, by the body's instance id, so a body
    // destroyed inside leaves no dangling key.
    std::unordered_map<int, Entry> enteredRigidbody;

private:
    void HandleTriggerEnterEvent(Engine::Collider* own, Engine::Collider* other);
    void HandleTriggerExitEvent(Engine::Collider* own, Engine::Collider* other);
    float SignedDistance(const Engine::Collider& other) const;
    void DropEntriesOfDeadBodies();

    Engine::Handle<TriggerDelegate> subscribedTo;
    Engine::CallbackId enterId = 0;
    Engine::CallbackId exitId = 0;
};

} // namespace Qor::Physics
