/*
 * Switches a character between animated bones and physics-driven ones by creating and destroying
 * their bodies and joints. Awake relays the colliders' trigger and collision events to the
 * character's own, records each body and joint it finds, and then applies the current mode. From
 * then on the records are the source from which UpdateRagdoll rebuilds the physics, bodies first
 * and joints second. Pause and Continue act on the pause wrappers that the last switch left in
 * place.
 */
#include "rendering/animation/ragdoll_character.h"

#include "engine/animation/animation.h"
#include "engine/core/scene_object.h"
#include "engine/physics/character_joint.h"

#include <algorithm>
#include <string>

namespace Qor::Animation {
namespace {

// Reusing a component already there lets a mode be applied twice without a second body, joint or
// wrapper on the same object.
template <class T>
T* GetOrAdd(Engine::SceneObject& object)
{
    T* component = object.GetComponent<T>();
    return component ? component : object.AddComponent<T>();
}

} // namespace

void RagdollCharacter::SetIsRagdoll(bool value)
{
    m_isRagdoll = value;
    // Runs even when the value is unchanged, so setting the same mode again writes the recorded
    // physics values anew and stops or restarts the animations.
    UpdateRagdoll();
}

void RagdollCharacter::Awake()
{
    CachedComponent::Awake();
    if (!root)
        root = cachedTransform();
    Engine::SceneObject* self = cachedSceneObject();
    for (Engine::Collider* collider : self->GetComponentsInChildren<Engine::Collider>()) {
        collider->sharedMaterial = physicsMaterial;
        HookUp(*collider);
    }
    // Recording has to come before UpdateRagdoll: in animated mode that call destroys the bodies
    // and joints, and their masses and limits would be lost with them.
    for (Engine::Rigidbody* body : self->GetComponentsInChildren<Engine::Rigidbody>())
        Record(*body);
    UpdateRagdoll();
}

void RagdollCharacter::HookUp(Engine::Collider& collider)
{
    Engine::SceneObject& object = *collider.sceneObject();
    // Keyed by object, so several colliders on one object share a single pair of delegates. The
    // first lookup creates an empty entry, which the lines below fill.
    Delegates& added = delegates_[object.GetInstanceID()];
    if (!added.trigger)
        added.trigger = object.AddComponent<Physics::TriggerDelegate>();
    if (!added.collision)
        added.collision = object.AddComponent<Physics::CollisionDelegate>();

    // Subscribed anew on every wake under one key, so a handler is never doubled, and one
    // the pool cleared from a delegate comes back.
    const Engine::CallbackKey key{this, "RagdollCharacter.Relay"};
    // The stored handlers hold this handle and not a bare pointer, because the delegates sit on
    // other objects and may still fire once the character is gone.
    const Engine::Handle<RagdollCharacter> self(this);
    const auto alive = [self] { return static_cast<bool>(self); };
    // The outer lambda may borrow locals by reference since it runs before HookUp returns. The
    // inner one is kept for later, so it copies the handle and the member pointer that selects
    // which of the character's events to raise.
    auto relayTrigger = [&](Physics::TriggerDelegate::TriggerEvent& from, TriggerEvent RagdollCharacter::*to) {
        from.Remove(key);
        from.AddWhile(key, alive, [self, to](Engine::Collider* own, Engine::Collider* other) {
            if (RagdollCharacter* character = self.Get())
                (character->*to).Invoke(own, other);
        });
    };
    using CollisionDel = Physics::CollisionDelegate::CollisionDel;
    auto relayCollision = [&](CollisionDel& from, CollisionDel RagdollCharacter::*to) {
        from.Remove(key);
        from.AddWhile(key, alive, [self, to](const Engine::Collision& collision) {
            if (RagdollCharacter* character = self.Get())
                (character->*to).Invoke(collision);
        });
    };
    Physics::TriggerDelegate& trigger = *added.trigger;
    relayTrigger(trigger.TriggerEnter, &RagdollCharacter::TriggerEnter);
    relayTrigger(trigger.TriggerStay, &RagdollCharacter::TriggerStay);
    relayTrigger(trigger.TriggerExit, &RagdollCharacter::TriggerExit);
    Physics::CollisionDelegate& collision = *added.collision;
    relayCollision(collision.CollisionEnter, &RagdollCharacter::CollisionEnter);
    relayCollision(collision.CollisionStay, &RagdollCharacter::CollisionStay);
    relayCollision(collision.CollisionExit, &RagdollCharacter::CollisionExit);
}

void RagdollCharacter::Record(Engine::Rigidbody& body)
{
    // The character's shared value replaces the body's own, which is why constraints are not part
    // of the record and Build applies the same field.
    body.constraints = contrains;
    Engine::SceneObject* object = body.sceneObject();
    const Engine::Handle<Engine::SceneObject> handle(object);
    // An object recorded on an earlier wake keeps its first values, so a pose left behind by
    // ragdoll motion does not replace the original one.
    const bool known = std::any_of(rigidbodySettings.begin(), rigidbodySettings.end(),
                                   [object](const RigidbodySettings& s) { return s.sceneObject.Get() == object; });
    if (!known) {
        const Engine::Transform& t = *object->transform();
        rigidbodySettings.push_back(
            {body.mass, handle, t.localPosition(), t.localRotation(), body.angularDrag, body.drag});
    }
    const Engine::CharacterJoint* joint = object->GetComponent<Engine::CharacterJoint>();
    if (!joint || characterJointSettings.count(object->GetInstanceID()))
        return;
    // The connection is remembered as an object and not as a body, since Tear destroys the body
    // and Build creates another. No connected body is recorded as a null object.
    const Engine::Rigidbody* connected = joint->connectedBody.Get();
    characterJointSettings.emplace(
        object->GetInstanceID(),
        CharacterJointSettings{joint->anchor, joint->axis, joint->swingAxis, joint->lowTwistLimit,
                               joint->highTwistLimit, joint->swing1Limit, joint->swing2Limit, joint->breakForce,
                               joint->breakTorque, handle,
                               Engine::Handle<Engine::SceneObject>(connected ? connected->sceneObject() : nullptr)});
}

void RagdollCharacter::UpdateRagdoll()
{
    for (const RigidbodySettings& settings : rigidbodySettings) {
        Engine::SceneObject* object = settings.sceneObject.Get();
        // An object destroyed since it was recorded is skipped; its record stays in the list.
        if (!object)
            continue;
        if (m_isRagdoll)
            Build(settings);
        else
            Tear(*object);
        // Colliders turn solid for the ragdoll and go back to being triggers under animation. This
        // reaches only objects with a recorded body.
        if (Engine::Collider* collider = object->GetComponent<Engine::Collider>())
            collider->isTrigger = !m_isRagdoll;
    }
    // A separate pass, because a joint may connect to a bone later in the list: a forearm listed
    // before its upper arm would otherwise find no body to attach to.
    if (m_isRagdoll)
        for (const auto& [id, settings] : characterJointSettings)
            Join(settings);

    Engine::SceneObject* self = cachedSceneObject();
    // The switch has just created or destroyed these components, so both lists are gathered afresh
    // for Pause and Continue to reach the current ones.
    rigidbodies.clear();
    for (Engine::Rigidbody* body : self->GetComponentsInChildren<Engine::Rigidbody>())
        rigidbodies.emplace_back(body);
    pausableRigidbodies.clear();
    for (Physics::PausableRigidbody* pausable : self->GetComponentsInChildren<Physics::PausableRigidbody>())
        pausableRigidbodies.emplace_back(pausable);

    // A playing animation would keep writing poses over the simulated bones, so it is stopped.
    // Going back restarts only those set to play automatically.
    for (Engine::Animation* animation : self->GetComponentsInChildren<Engine::Animation>(true)) {
        if (m_isRagdoll)
            animation->Stop();
        else if (animation->playAutomatically)
            animation->Play();
    }
}

void RagdollCharacter::Build(const RigidbodySettings& settings)
{
    Engine::SceneObject& object = *settings.sceneObject.Get();
    Engine::Transform& t = *object.transform();
    // The body starts where the animation left the bone.
    const Engine::Vector3 position = t.position();
    const Engine::Quaternion rotation = t.rotation();
    auto* body = GetOrAdd<Engine::Rigidbody>(object);
    body->mass = settings.mass;
    body->angularDrag = settings.angularDrag;
    body->drag = settings.drag;
    body->constraints = contrains;
    // The bone passes through its recorded local pose and ends at the world pose saved above, so
    // SetPositionAndRotation has to come last.
    t.SetLocalPosition(settings.localPosition);
    t.SetLocalRotation(settings.localRotation);
    t.SetPositionAndRotation(position, rotation);
    GetOrAdd<Physics::PausableRigidbody>(object);
}

void RagdollCharacter::Tear(Engine::SceneObject& object)
{
    // Destroyed at once and in this order, so that a switch back within the frame finds
    // nothing left over: the pause wrapper, then the joint, then the body it holds.
    Engine::Object::DestroyImmediate(object.GetComponent<Physics::PausableRigidbody>());
    Engine::Object::DestroyImmediate(object.GetComponent<Engine::CharacterJoint>());
    Engine::Object::DestroyImmediate(object.GetComponent<Engine::Rigidbody>());
}

void RagdollCharacter::Join(const CharacterJointSettings& settings)
{
    Engine::SceneObject* object = settings.sceneObject.Get();
    if (!object)
        return;
    auto* joint = GetOrAdd<Engine::CharacterJoint>(*object);
    const Engine::SceneObject* connected = settings.connectedSceneObject.Get();
    // The body is looked up at this moment because the one joined at wake may have been destroyed
    // since. If the connected object is gone, the joint gets null.
    joint->connectedBody = connected ? connected->GetComponent<Engine::Rigidbody>() : nullptr;
    joint->anchor = settings.anchor;
    joint->axis = settings.axis;
    joint->swingAxis = settings.swingAxis;
    joint->lowTwistLimit = settings.lowTwistLimit;
    joint->highTwistLimit = settings.highTwistLimit;
    joint->swing1Limit = settings.swing1Limit;
    joint->swing2Limit = settings.swing2Limit;
    joint->breakForce = settings.breakForce;
    joint->breakTorque = settings.breakTorque;
}

bool RagdollCharacter::Pause()
{
    // A repeated call changes nothing and returns false, so the result tells the caller whether
    // this call did the pausing.
    if (isPaused_)
        return false;
    for (const auto& pausable : pausableRigidbodies)
        if (Physics::PausableRigidbody* p = pausable.Get())
            p->Pause();
    // Set even when the list is empty, so a character without wrappers still counts as paused
    // until Continue.
    isPaused_ = true;
    return true;
}

bool RagdollCharacter::Continue()
{
    // Mirrors Pause: without an earlier pause no wrapper is touched and the answer is false.
    if (!isPaused_)
        return false;
    for (const auto& pausable : pausableRigidbodies)
        if (Physics::PausableRigidbody* p = pausable.Get())
            p->Continue();
    isPaused_ = false;
    return true;
}

} // namespace Qor::Animation
