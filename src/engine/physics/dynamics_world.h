#pragma once

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_3d_contacts.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;
class btTransform;

namespace Engine {

class CharacterJoint;
class Collider;
class Rigidbody;

// The runtime's one Bullet dynamics world: the simulation and the queries run on it.
//
// Colliders and bodies enter it when they are enabled on an active object and leave it when
// disabled, deactivated or destroyed. Before each step and each query Sync brings it up to
// date with the scene: a collider's owner (the nearest enabled Rigidbody on its object or an
// ancestor), its shape (kind, size, centre, scale), its surface (physics material) and the
// poses. Each owner is one Bullet body whose compound shape holds its colliders; a collider
// without a body is a static body of its own; a trigger collider is always an object of its
// own that follows its transform and exerts no force.
//
// Sync keeps the world up to date by change, not by rebuilding it: each collider remembers
// what its part was made from (its shape's fields and the local values of its transform and
// ancestors, TransformChainStamp) and is looked at again only when one of them differs, or
// when a body came, went or was refused; only the Bullet bodies whose parts changed are
// rebuilt, only the static ones that moved are moved, and Bullet recomputes the boxes of the
// moving bodies only (a static object's box is recomputed when Sync moves it). So a scene
// of many resting static colliders costs little per step and per query.
//
// Step runs in every fixed step after the components' FixedUpdate hooks, with the fixed
// delta, as one Bullet substep, single-threaded: the pending forces become velocity changes,
// Bullet integrates and solves, then dynamic bodies write their poses and velocities back.
// Bodies and colliders are visited in their creation order, so the same scene
// built the same way steps to bit-identical poses.
//
// After the write-back each step reports its contacts (ContactReporter3D): the manifolds of
// Bullet's dispatcher are mapped, point by point, to the pairs of colliders they join; a
// point counts while the two are within kContactOffset of each other. A pair reports only
// when one side has a body, a collision only when one side's body is dynamic, and not at all
// when the two are told to ignore each other or share their body. A trigger collider on a
// body is kept awake and in a filter group of its own, so it also meets static colliders.
//
// Character joints (character_joint.h) are Bullet cone-twist constraints between the Bullet
// bodies of their two components. Sync builds them once both bodies stand in the world, and
// again whenever one of those Bullet bodies is rebuilt (a constraint never outlives a body it
// holds); the joint's rest frame, kept in the connected body's space, survives rebuilds.
// After each step a joint whose force or torque exceeds its break values breaks.
class DynamicsWorld {
public:
    DynamicsWorld();
    ~DynamicsWorld();
    DynamicsWorld(const DynamicsWorld&) = delete;
    DynamicsWorld& operator=(const DynamicsWorld&) = delete;

    // The current runtime's world, created on first use.
    static DynamicsWorld& Current();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(Rigidbody& body);
    void Remove(const Rigidbody& body);
    void Add(CharacterJoint& joint);
    void Remove(const CharacterJoint& joint);
    // Whether the joint holds its bodies now, as of the last Sync (for tests and tools).
    bool IsJoined(const CharacterJoint& joint) const;

    // Whether the two colliders' objects pass through each other; see Physics::IgnoreCollision.
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);

    // Brings the world up to date with the scene, for a query: what changed since the last
    // Sync, and the boxes of the bodies the last step moved.
    void Sync();
    void Step(float delta);

    // The world-space inverse inertia applied to a torque-like vector of the body (synced
    // first); without a Bullet body yet, the vector divided by the mass.
    Vector3 ApplyInverseInertia(Rigidbody& body, const Vector3& torque);

    btCollisionWorld& collisionWorld();
    // The collider of a Bullet object's child shape (the index Bullet reports for a compound's
    // child; ignored for single shapes), or null.
    Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
    // The distance from the point to the farthest corner of every object's box; 0 when empty.
    float Reach(const Vector3& from) const;

    // How near two colliders count as touching, in metres.
    static constexpr float kContactOffset = 0.01f;

    // By instance id in creation order (ids count down from 0).
    template <class T>
    using IdMap = std::map<int, T, std::greater<int>>;

private:
    struct Entry;
    struct Part;
    struct Bullet;
    struct Member;
    struct Placement;
    struct BodyRecord;
    struct JointRecord;

    // Sync without boxing the moved bodies again; Step's Bullet step boxes them.
    void SyncScene();
    // Looks at a collider again when anything its part is made of changed.
    void Refresh(int id, Member& member);
    Placement PlacementOf(int id, Collider& collider, Member& member);
    void Join(int owner, int id);
    void Leave(int owner, int id);
    // Brings an owner whose colliders changed up to date: builds or rebuilds its Bullet
    // object; false when it has neither colliders nor an enabled body any more.
    bool Reconcile(int owner);
    // A new Bullet object for the entry: a body's starts from the body, one of a collider of
    // its own at the pose.
    void Rebuild(Entry& entry, std::vector<Part> parts, Rigidbody* body, const btTransform& pose);
    // A mesh collider's shape: its triangles (kept by the entry), or their convex hull.
    static std::unique_ptr<btCollisionShape> MeshShape(Entry& entry, const Part& part);
    void PushBody(Entry& entry, Rigidbody& body);
    void PullBody(Entry& entry, Rigidbody& body);
    // Whether the body's pose is finite, after putting a known body back where it was.
    bool AcceptPose(int id, Rigidbody& body);
    void Detach(Entry& entry);
    // Takes a joint's constraint out of Bullet; its rest frame is kept.
    void Unjoin(JointRecord& record);
    // Builds or rebuilds the constraints whose bodies or values changed.
    void SyncJoints();
    void SyncJoint(JointRecord& record);
    // After a step: the joints whose force or torque passed their break values let go.
    void BreakJoints();
    void ApplyIgnoredPairs();
    // The pairs of colliders touching after the step, unordered.
    std::vector<Contact3D> Touching() const;
    ContactParty3D Party(Collider& collider) const;

    std::unique_ptr<Bullet> bullet_;
    IdMap<std::unique_ptr<Member>> colliders_; // registered
    IdMap<std::unique_ptr<BodyRecord>> bodies_; // registered
    IdMap<std::unique_ptr<JointRecord>> joints_; // registered
    IdMap<std::unique_ptr<Entry>> entries_; // by the owner's instance id
    std::set<int, std::greater<int>> dirty_; // owners to reconcile, in creation order
    // Counts the changes of which bodies colliders may belong to; a collider placed under an
    // older count is placed again.
    std::uint64_t owners_ = 1;
    bool ignoresDirty_ = false; // whether the ignored pairs must be applied again
    std::set<std::pair<int, int>> ignoredPairs_; // collider ids, the smaller first
    std::vector<std::pair<btCollisionObject*, btCollisionObject*>> appliedIgnores_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::uint64_t stepHook_ = 0;
    ContactReporter3D contacts_;
    // Each registered collider's place in the contacts' order: a count of arrivals, so one
    // that leaves and comes back is a new party.
    std::map<int, std::uint64_t> arrivals_;
    std::uint64_t lastArrival_ = 0;
};

} // namespace Engine
