#pragma once

#include "engine/core/callback.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_constraints.h"
#include "engine/physics/soft_joint_limit.h"
#include "foundation/jobs/ipausable.h"
#include "foundation/singletons/cached_component.h"
#include "rendering/physics/collision_delegate.h"
#include "rendering/physics/pausable_rigidbody.h"
#include "rendering/physics/trigger_delegate.h"

#include <map>
#include <vector>

namespace Qor::Animation {

// Switches a rigged character between animated mode (no rigid bodies, its colliders
// triggers) and ragdoll mode (the rigid bodies and character joints it was authored with,
// rebuilt from what it recorded at wake, its colliders solid), and relays the trigger and
// collision events of all its colliders.
//
// A second wake (the scene-object pool wakes reused objects again) changes nothing it set up
// before: each collider keeps one pair of delegates, each body and joint is recorded once,
// and a body or joint already on an object is reused rather than doubled.
class RagdollCharacter : public CachedComponent, public IPausable {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    struct RigidbodySettings {
        float mass = 1.0f;
        Engine::Handle<Engine::SceneObject> sceneObject;
        Engine::Vector3 localPosition;
        Engine::Quaternion localRotation;
        float angularDrag = 0.0f;
        float drag = 0.0f;
    };
    struct CharacterJointSettings {
        Engine::Vector3 anchor;
        Engine::Vector3 axis;
        Engine::Vector3 swingAxis;
        Engine::SoftJointLimit lowTwistLimit;
        Engine::SoftJointLimit highTwistLimit;
        Engine::SoftJointLimit swing1Limit;
        Engine::SoftJointLimit swing2Limit;
        float breakForce = 0.0f;
        float breakTorque = 0.0f;
        Engine::Handle<Engine::SceneObject> sceneObject;
        Engine::Handle<Engine::SceneObject> connectedSceneObject;
    };

    // (the character's collider, the other collider)
    using TriggerEvent = Engine::Callback<void(Engine::Collider*, Engine::Collider*)>;
    TriggerEvent TriggerEnter;
    TriggerEvent TriggerStay;
    TriggerEvent TriggerExit;
    Physics::CollisionDelegate::CollisionDel CollisionEnter;
    Physics::CollisionDelegate::CollisionDel CollisionStay;
    Physics::CollisionDelegate::CollisionDel CollisionExit;

    Engine::Handle<Engine::Transform> root; // its own transform when not authored
    bool m_isRagdoll = false;
    Engine::RigidbodyConstraints contrains = Engine::RigidbodyConstraints::None;
    Engine::Handle<Engine::PhysicMaterial> physicsMaterial;
    std::vector<Engine::Handle<Engine::Rigidbody>> rigidbodies;
    std::vector<Engine::Handle<Physics::PausableRigidbody>> pausableRigidbodies;
    std::vector<RigidbodySettings> rigidbodySettings;
    // By the instance id of the joint's scene object.
    std::map<int, CharacterJointSettings> characterJointSettings;

    bool IsRagdoll() const { return m_isRagdoll; }
    void SetIsRagdoll(bool value);
    const std::vector<Engine::Handle<Engine::Rigidbody>>& Rigidbodies() const { return rigidbodies; }
    void SetRigidbodies(std::vector<Engine::Handle<Engine::Rigidbody>> value) { rigidbodies = std::move(value); }

    bool IsPaused() const override { return isPaused_; }
    // Pause or resume every pause wrapper; false when already in that state.
    bool Pause() override;
    bool Continue() override;

    void UpdateRagdoll();

    void Awake() override;

private:
    // The delegates this character put on a collider's object, by the object's instance id.
    struct Delegates {
        Engine::Handle<Physics::TriggerDelegate> trigger;
        Engine::Handle<Physics::CollisionDelegate> collision;
    };

    void HookUp(Engine::Collider& collider);
    void Record(Engine::Rigidbody& body);
    void Build(const RigidbodySettings& settings);
    void Tear(Engine::SceneObject& object);
    void Join(const CharacterJointSettings& settings);

    std::map<int, Delegates> delegates_;
    bool isPaused_ = false;
};

} // namespace Qor::Animation
