#include "engine/physics/dynamics_world.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/transform_chain_stamp.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const Quaternion& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }
// Change detection compares exactly: the engine's == tolerates small differences.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
bool Same(const btTransform& a, const btTransform& b)
{
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// The motions a body's constraints leave free, per world axis, as Bullet's factors.
btVector3 LinearFactor(RigidbodyConstraints c)
{
    using C = RigidbodyConstraints;
    return {HasAll(c, C::FreezePositionX) ? 0.0f : 1.0f, HasAll(c, C::FreezePositionY) ? 0.0f : 1.0f,
            HasAll(c, C::FreezePositionZ) ? 0.0f : 1.0f};
}
btVector3 AngularFactor(RigidbodyConstraints c)
{
    using C = RigidbodyConstraints;
    return {HasAll(c, C::FreezeRotationX) ? 0.0f : 1.0f, HasAll(c, C::FreezeRotationY) ? 0.0f : 1.0f,
            HasAll(c, C::FreezeRotationZ) ? 0.0f : 1.0f};
}

constexpr float kRadiansPerDegree = 0.017453292f;

// The margin rounds a box's corners; kept far below any size that matters.
constexpr float kBoxMargin = 0.001f;
// The inertia of a body without colliders: a solid ball of radius 0.5 per kilogram.
constexpr float kBareInertiaPerKg = 0.1f;

enum class ShapeKind { Box, Sphere, Capsule, Mesh, Unmodelled };

ShapeKind KindOf(const Collider& collider)
{
    if (dynamic_cast<const BoxCollider*>(&collider))
        return ShapeKind::Box;
    if (dynamic_cast<const SphereCollider*>(&collider))
        return ShapeKind::Sphere;
    if (dynamic_cast<const MeshCollider*>(&collider))
        return ShapeKind::Mesh;
    if (dynamic_cast<const CharacterController*>(&collider))
        return ShapeKind::Capsule; // queries and bodies meet it; it moves only by its own moves
    return ShapeKind::Unmodelled;
}

// The fields of a collider that its shape is made of, as a box's centre and size, a sphere's
// centre and radius (in x) or a capsule's centre, radius and height (in x and y).
struct ShapeFields {
    Vector3 center;
    Vector3 dims;
    bool trigger = false;
    // A mesh collider's mesh, as of its last enable, and its convex flag.
    int mesh = 0;
    std::uint64_t meshVersion = 0;
    bool convex = false;
    int material = 0; // the physics material's instance id; 0 for none
};

ShapeFields FieldsOf(const Collider& collider, ShapeKind kind)
{
    ShapeFields fields;
    fields.trigger = collider.isTrigger;
    fields.material = collider.sharedMaterial.InstanceId();
    switch (kind) {
    case ShapeKind::Box: {
        const auto& box = static_cast<const BoxCollider&>(collider);
        fields.center = box.center;
        fields.dims = box.size;
        break;
    }
    case ShapeKind::Sphere: {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        fields.center = sphere.center;
        fields.dims = {sphere.radius, 0.0f, 0.0f};
        break;
    }
    case ShapeKind::Capsule: {
        const auto& controller = static_cast<const CharacterController&>(collider);
        fields.center = controller.center;
        fields.dims = {controller.radius, controller.height, 0.0f};
        break;
    }
    case ShapeKind::Mesh: {
        const auto& meshCollider = static_cast<const MeshCollider&>(collider);
        fields.mesh = meshCollider.sharedMesh.InstanceId();
        fields.meshVersion = meshCollider.meshVersion();
        fields.convex = meshCollider.convex;
        break;
    }
    case ShapeKind::Unmodelled:
        break;
    }
    return fields;
}

bool Same(const ShapeFields& a, const ShapeFields& b)
{
    return Same(a.center, b.center) && Same(a.dims, b.dims) && a.trigger == b.trigger && a.mesh == b.mesh &&
           a.meshVersion == b.meshVersion && a.convex == b.convex && a.material == b.material;
}

// The product of the local scales from the transform up to its root.
Vector3 ScaleToRoot(const Transform& transform)
{
    Vector3 scale = Vector3::one;
    for (const Transform* link = &transform; link; link = link->parent())
        scale = Vector3::Scale(scale, link->localScale());
    return scale;
}

Rigidbody* EnabledBodyOf(const Collider& collider)
{
    Rigidbody* body = collider.sceneObject()->GetComponentInParent<Rigidbody>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Place(btCollisionObject& object, const btTransform& pose, btCollisionWorld& world)
{
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    // Bullet leaves the boxes of static objects alone (see the constructor).
    if (object.getBroadphaseHandle())
        world.updateSingleAabb(&object);
}

} // namespace

struct DynamicsWorld::Part {
    Handle<Collider> collider;
    ShapeKind kind = ShapeKind::Box;
    Vector3 extents; // half sizes; for a sphere its radius on every axis; a mesh's scale
    btTransform local; // relative to the owner's pose
    // A mesh collider's: its mesh as of the enable, and whether the hull stands for it.
    std::uint64_t meshVersion = 0;
    bool hull = false;
    // The surface of a collider with a physics material.
    bool hasMaterial = false;
    float friction = 0.6f;
    float restitution = 0.0f;

    bool SameShape(const Part& other) const
    {
        return collider.Get() == other.collider.Get() && kind == other.kind && Same(extents, other.extents) &&
               Same(local, other.local) && meshVersion == other.meshVersion && hull == other.hull &&
               hasMaterial == other.hasMaterial && friction == other.friction && restitution == other.restitution;
    }
};

// Where a registered collider's part goes, as last placed.
struct DynamicsWorld::Placement {
    bool placed = false; // false: it takes no part (for now)
    int owner = 0;       // the entry's key: the body's instance id, or the collider's own
    Part part;
    // For a collider of its own:
    btTransform pose = btTransform::getIdentity();
    bool trigger = false;
    bool triggerOnBody = false;

    // The same Bullet object would hold it; a collider of its own may have moved.
    bool SameBuild(const Placement& other) const
    {
        return placed == other.placed && owner == other.owner && part.SameShape(other.part) &&
               trigger == other.trigger && triggerOnBody == other.triggerOnBody;
    }
};

// A registered collider and what its placement was made from.
struct DynamicsWorld::Member {
    Handle<Collider> collider;
    ShapeKind kind = ShapeKind::Unmodelled;
    bool fresh = false;       // whether the placement was made while it was active
    std::uint64_t owners = 0; // the count of owner changes it was made under
    // The nearest body is disabled and may be destroyed without a word, letting one above
    // take the collider: looked at again in every Sync.
    bool pollOwner = false;
    ShapeFields fields;
    TransformChainStamp chain;
    std::size_t poseLinks = 0; // the links whose poses matter: those below its body, or all
    Placement placement;
    bool warnedHull = false; // a non-convex mesh on a dynamic body was reported
};

struct DynamicsWorld::BodyRecord {
    Handle<Rigidbody> body;
    bool inWorld = false; // enabled with a finite pose, as of the last Sync
};

struct DynamicsWorld::Entry {
    std::vector<int> members; // collider ids, in creation order
    bool isBody = false;
    bool kinematic = false;
    bool trigger = false;
    bool triggerOnBody = false; // a trigger collider that a body carries
    std::vector<Part> parts;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleMesh>> triangleMeshes; // the mesh shapes' triangles
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> object;
    btVector3 unitInertia{0, 0, 0}; // the shape's inertia for 1 kg
    // The last values exchanged with the body's component, to tell the changes code made.
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 stepVelocity; // as the step began, for the contacts' relative velocities
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
};

struct DynamicsWorld::JointRecord {
    Handle<CharacterJoint> joint;
    std::unique_ptr<btConeTwistConstraint> constraint;
    std::unique_ptr<btJointFeedback> feedback = std::make_unique<btJointFeedback>();
    // The Bullet bodies the constraint holds; b is Bullet's fixed body for the world.
    const btRigidBody* a = nullptr;
    const btRigidBody* b = nullptr;
    // The rest pose: the joint's frame in the connected body's space (the world's without
    // one), with what it was taken from.
    bool hasRest = false;
    int restConnected = 0;
    Vector3 restAnchor;
    Vector3 restAxis;
    Vector3 restSwingAxis;
    btTransform restInB = btTransform::getIdentity();
    // The limits the constraint was given.
    SoftJointLimit low, high, swing1, swing2;
    bool broken = false;
    bool warnedNoBody = false;
    bool warnedAxes = false;
};

struct DynamicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

DynamicsWorld::DynamicsWorld() : bullet_(std::make_unique<Bullet>())
{
    bullet_->world.setGravity(ToBullet(gravity_));
    // Static objects stay where Sync puts them, and Sync recomputes their boxes when it moves
    // them; Bullet recomputes only those of the bodies that move.
    bullet_->world.setForceUpdateAllAabbs(false);
    // A bouncy surface bounces whatever meets it (Bullet's own rule multiplies the two, so a
    // physics material on one side alone would never bounce).
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
    // Runs after the components' FixedUpdate hooks in each fixed step.
    Runtime& runtime = Runtime::Current();
    stepHook_ = runtime.AddPhaseHook(FramePhase::FixedStep, [this, &runtime] { Step(runtime.time().fixedDeltaTime); });
}

DynamicsWorld::~DynamicsWorld()
{
    for (auto& [id, entry] : entries_)
        Detach(*entry);
}

DynamicsWorld& DynamicsWorld::Current() { return Runtime::Current().Service<DynamicsWorld>(); }

void DynamicsWorld::Add(Collider& collider)
{
    const int id = collider.GetInstanceID();
    auto& member = colliders_[id];
    if (!member)
        member = std::make_unique<Member>();
    member->collider = &collider;
    member->kind = KindOf(collider);
    member->fresh = false;
    arrivals_[id] = ++lastArrival_;
}

void DynamicsWorld::Remove(const Collider& collider)
{
    const int id = collider.GetInstanceID();
    if (const auto member = colliders_.find(id); member != colliders_.end()) {
        if (member->second->placement.placed)
            Leave(member->second->placement.owner, id);
        colliders_.erase(member);
    }
    if (const auto arrival = arrivals_.find(id); arrival != arrivals_.end()) {
        contacts_.Forget(arrival->second);
        arrivals_.erase(arrival);
    }
    // Like its other state in the world, a collider that leaves forgets the pairs it ignored.
    if (std::erase_if(ignoredPairs_, [id](const auto& pair) { return pair.first == id || pair.second == id; }))
        ignoresDirty_ = true;
}

void DynamicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore)
{
    const std::pair<int, int> pair = std::minmax({a.GetInstanceID(), b.GetInstanceID()});
    if (ignore ? ignoredPairs_.insert(pair).second : ignoredPairs_.erase(pair) != 0)
        ignoresDirty_ = true;
}

bool DynamicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const
{
    const std::pair<int, int> pair = std::minmax({a.GetInstanceID(), b.GetInstanceID()});
    return ignoredPairs_.count(pair) != 0;
}

void DynamicsWorld::ApplyIgnoredPairs()
{
    ignoresDirty_ = false;
    if (ignoredPairs_.empty() && appliedIgnores_.empty())
        return;
    std::map<int, btCollisionObject*> objectOf; // by collider id
    for (const auto& [id, entry] : entries_)
        for (const Part& part : entry->parts)
            if (const Collider* collider = part.collider.Get())
                objectOf[collider->GetInstanceID()] = entry->object.get();
    std::vector<std::pair<btCollisionObject*, btCollisionObject*>> wanted;
    for (const auto& [a, b] : ignoredPairs_) {
        const auto first = objectOf.find(a), second = objectOf.find(b);
        if (first != objectOf.end() && second != objectOf.end() && first->second != second->second)
            wanted.emplace_back(first->second, second->second);
    }
    auto contains = [](const auto& list, const auto& pair) {
        return std::find(list.begin(), list.end(), pair) != list.end();
    };
    for (const auto& pair : appliedIgnores_)
        if (!contains(wanted, pair)) {
            pair.first->setIgnoreCollisionCheck(pair.second, false);
            pair.second->setIgnoreCollisionCheck(pair.first, false);
        }
    for (const auto& pair : wanted)
        if (!contains(appliedIgnores_, pair)) {
            pair.first->setIgnoreCollisionCheck(pair.second, true);
            pair.second->setIgnoreCollisionCheck(pair.first, true);
        }
    appliedIgnores_ = std::move(wanted);
}
void DynamicsWorld::Add(Rigidbody& body)
{
    auto& record = bodies_[body.GetInstanceID()];
    if (!record)
        record = std::make_unique<BodyRecord>();
    record->body = &body;
    ++owners_; // it may take colliders, or make triggers ride on it
}

void DynamicsWorld::Remove(const Rigidbody& body)
{
    const int id = body.GetInstanceID();
    const auto record = bodies_.find(id);
    if (record == bodies_.end())
        return;
    if (record->second->inWorld)
        dirty_.insert(id);
    bodies_.erase(record);
    ++owners_; // its colliders go to another body or become their own
}

void DynamicsWorld::SetGravity(const Vector3& gravity)
{
    if (!IsFinite(gravity)) {
        Log::Warning("Physics: the gravity " + gravity.ToString() + " is not finite; it stays " + gravity_.ToString());
        return;
    }
    gravity_ = gravity;
    bullet_->world.setGravity(ToBullet(gravity));
    for (auto& [id, entry] : entries_)
        if (entry->isBody && entry->object)
            entry->object->activate(true);
}

btCollisionWorld& DynamicsWorld::collisionWorld() { return bullet_->world; }

Collider* DynamicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const
{
    const auto* entry = object ? static_cast<const Entry*>(object->getUserPointer()) : nullptr;
    if (!entry || entry->parts.empty())
        return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(entry->parts.size()))
        childIndex = 0;
    return entry->parts[static_cast<std::size_t>(childIndex)].collider.Get();
}

float DynamicsWorld::Reach(const Vector3& from) const
{
    float reach = 0.0f;
    for (const auto& [id, entry] : entries_) {
        if (!entry->object || entry->parts.empty())
            continue;
        btVector3 min, max;
        entry->object->getCollisionShape()->getAabb(entry->object->getWorldTransform(), min, max);
        const Vector3 far = Vector3::Max(Abs(FromBullet(min) - from), Abs(FromBullet(max) - from));
        reach = std::max(reach, far.Magnitude());
    }
    return reach;
}

void DynamicsWorld::Detach(Entry& entry)
{
    // A constraint must not outlive a body it holds.
    for (auto& [id, record] : joints_)
        if (record->constraint && (record->a == entry.object.get() || record->b == entry.object.get()))
            Unjoin(*record);
    // Partners must not keep a pointer to an object about to go.
    std::erase_if(appliedIgnores_, [&entry](const auto& pair) {
        btCollisionObject* object = entry.object.get();
        if (pair.first != object && pair.second != object)
            return false;
        (pair.first == object ? pair.second : pair.first)->setIgnoreCollisionCheck(object, false);
        return true;
    });
    if (entry.object && entry.object->isInWorld())
        bullet_->world.removeRigidBody(entry.object.get());
}

std::unique_ptr<btCollisionShape> DynamicsWorld::MeshShape(Entry& entry, const Part& part)
{
    const auto* collider = dynamic_cast<const MeshCollider*>(part.collider.Get());
    const Mesh* mesh = collider ? collider->sharedMesh.Get() : nullptr;
    const std::vector<Vector3> none;
    const std::vector<Vector3>& vertices = mesh ? mesh->vertices() : none;
    const btVector3 scale = ToBullet(part.extents);
    if (part.hull) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& v : vertices)
            hull->addPoint(ToBullet(v) * scale, false);
        hull->recalcLocalAabb();
        if (vertices.empty())
            return std::make_unique<btEmptyShape>();
        return hull;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    const std::vector<int>& indices = mesh ? mesh->triangles() : std::vector<int>{};
    const auto count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        triangles->addTriangle(ToBullet(vertices[static_cast<std::size_t>(a)]) * scale,
                               ToBullet(vertices[static_cast<std::size_t>(b)]) * scale,
                               ToBullet(vertices[static_cast<std::size_t>(c)]) * scale);
    }
    if (triangles->getNumTriangles() == 0)
        return std::make_unique<btEmptyShape>();
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    entry.triangleMeshes.push_back(std::move(triangles));
    return shape;
}

void DynamicsWorld::Rebuild(Entry& entry, std::vector<Part> parts, Rigidbody* body, const btTransform& pose)
{
    ignoresDirty_ = true; // the pairs name the Bullet objects
    Detach(entry);
    entry.object.reset();
    entry.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
    entry.shapes.clear();
    entry.triangleMeshes.clear();
    for (const Part& part : parts) {
        std::unique_ptr<btCollisionShape> shape;
        if (part.kind == ShapeKind::Mesh) {
            shape = MeshShape(entry, part);
        } else if (part.kind == ShapeKind::Box) {
            shape = std::make_unique<btBoxShape>(ToBullet(part.extents));
            shape->setMargin(std::min({kBoxMargin, part.extents.x, part.extents.y, part.extents.z}));
        } else if (part.kind == ShapeKind::Capsule) {
            // Upright: extents hold the radius and the height of the straight part.
            shape = std::make_unique<btCapsuleShape>(part.extents.x, part.extents.y);
        } else {
            shape = std::make_unique<btSphereShape>(part.extents.x);
        }
        entry.compound->addChildShape(part.local, shape.get());
        entry.shapes.push_back(std::move(shape));
    }
    entry.parts = std::move(parts);
    entry.isBody = body != nullptr;
    entry.kinematic = body && body->isKinematic;

    btVector3 inertia(0, 0, 0);
    if (entry.isBody) {
        if (!entry.parts.empty())
            entry.compound->calculateLocalInertia(1.0f, inertia);
        if (inertia.isZero())
            inertia.setValue(kBareInertiaPerKg, kBareInertiaPerKg, kBareInertiaPerKg);
        if (std::isfinite(body->mass) && body->mass > 0.0f)
            entry.mass = body->mass;
    }
    entry.unitInertia = inertia;
    const bool dynamic = entry.isBody && !entry.kinematic;
    const float mass = dynamic ? entry.mass : 0.0f;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.compound.get(), inertia * mass);
    info.m_friction = 0.6f;
    // The surface of the first collider with a physics material.
    if (const auto withMaterial = std::find_if(entry.parts.begin(), entry.parts.end(),
                                               [](const Part& p) { return p.hasMaterial; });
        withMaterial != entry.parts.end()) {
        info.m_friction = withMaterial->friction;
        info.m_restitution = withMaterial->restitution;
    }
    entry.object = std::make_unique<btRigidBody>(info);
    entry.object->setUserPointer(&entry);
    if (entry.kinematic) {
        entry.object->setCollisionFlags((entry.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                        btCollisionObject::CF_KINEMATIC_OBJECT);
        entry.object->setActivationState(DISABLE_DEACTIVATION);
    }
    if (entry.trigger)
        entry.object->setCollisionFlags(entry.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body) {
        // The new Bullet body starts from the component's state.
        const Transform& t = *body->transform();
        entry.position = t.position();
        entry.rotation = t.rotation();
        entry.object->setWorldTransform(btTransform(ToBullet(entry.rotation), ToBullet(entry.position)));
    } else {
        entry.object->setWorldTransform(pose);
    }
    entry.object->setInterpolationWorldTransform(entry.object->getWorldTransform());
    if (entry.parts.empty()) {
        bullet_->world.addRigidBody(entry.object.get(), 0, 0); // nothing to touch or hit
    } else if (entry.trigger) {
        // Meets everything, static colliders included; Bullet pairs static objects with
        // nothing else of their kind, and leaves an object asleep until something wakes it.
        bullet_->world.addRigidBody(entry.object.get(), btBroadphaseProxy::SensorTrigger,
                                    btBroadphaseProxy::AllFilter);
        if (entry.triggerOnBody)
            entry.object->forceActivationState(DISABLE_DEACTIVATION);
    } else
        bullet_->world.addRigidBody(entry.object.get());
    // Bullet boxes a new object tightly; its own boxing leaves the contact threshold around
    // it, which queries grazing its faces rely on.
    bullet_->world.updateSingleAabb(entry.object.get());
    if (body) {
        if (dynamic && IsFinite(body->velocity) && IsFinite(body->angularVelocity)) {
            entry.object->setLinearVelocity(ToBullet(body->velocity));
            entry.object->setAngularVelocity(ToBullet(body->angularVelocity));
        }
        entry.velocity = FromBullet(entry.object->getLinearVelocity());
        entry.angularVelocity = FromBullet(entry.object->getAngularVelocity());
        entry.object->setDamping(0.0f, 0.0f); // drags are applied by Step
    }
}

void DynamicsWorld::PushBody(Entry& entry, Rigidbody& body)
{
    btRigidBody& object = *entry.object;
    const std::string& name = body.sceneObject()->name();

    if (std::isfinite(body.mass) && body.mass > 0.0f) {
        if (body.mass != entry.mass) {
            entry.mass = body.mass;
            if (!entry.kinematic)
                object.setMassProps(entry.mass, entry.unitInertia * entry.mass);
        }
    } else {
        Log::Warning("Rigidbody: the mass " + std::to_string(body.mass) + " of " + name +
                         " is not finite or not positive; it stays " + std::to_string(entry.mass),
                     &body);
        body.mass = entry.mass;
    }
    auto acceptDrag = [&](float& value, float& kept, const char* what) {
        if (std::isfinite(value) && value >= 0.0f) {
            kept = value;
            return;
        }
        Log::Warning(std::string("Rigidbody: the ") + what + " " + std::to_string(value) + " of " + name +
                         " is not finite or negative; it stays " + std::to_string(kept),
                     &body);
        value = kept;
    };
    acceptDrag(body.drag, entry.drag, "drag");
    acceptDrag(body.angularDrag, entry.angularDrag, "angular drag");

    const Transform& t = *body.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    bool moved = false;
    if (entry.kinematic || !Same(position, entry.position) || !Same(rotation, entry.rotation)) {
        entry.position = position;
        entry.rotation = rotation;
        object.setWorldTransform(btTransform(ToBullet(rotation), ToBullet(position)));
        if (!entry.kinematic) {
            object.setInterpolationWorldTransform(object.getWorldTransform());
            object.activate(true);
            moved = true;
        }
    }
    // Bullet boxes the bodies that are awake; one put to sleep where code moved it is boxed here.
    const auto boxIfAsleep = [&] {
        if (moved && !object.isActive())
            bullet_->world.updateSingleAabb(&object);
    };
    if (entry.kinematic) {
        body.ClearSleepRequests();
        return;
    }

    auto acceptVelocity = [&](Vector3& value, Vector3& kept, const char* what, auto set) {
        if (!IsFinite(value)) {
            Log::Warning(std::string("Rigidbody: the ") + what + " " + value.ToString() + " of " + name +
                             " is not finite; it is refused and stays " + kept.ToString(),
                         &body);
            value = kept;
        } else if (!Same(value, kept)) {
            kept = value;
            set(ToBullet(value));
            object.activate(true);
            body.SetSleeping(false);
        }
    };
    object.setLinearFactor(LinearFactor(body.constraints));
    object.setAngularFactor(AngularFactor(body.constraints));
    acceptVelocity(body.velocity, entry.velocity, "velocity",
                   [&](const btVector3& v) { object.setLinearVelocity(v * object.getLinearFactor()); });
    acceptVelocity(body.angularVelocity, entry.angularVelocity, "angular velocity",
                   [&](const btVector3& v) { object.setAngularVelocity(v * object.getAngularFactor()); });

    object.setGravity(body.useGravity ? ToBullet(gravity_) : btVector3(0, 0, 0));

    if (body.wakeRequested()) {
        object.activate(true);
        body.SetSleeping(false);
    }
    if (body.sleepRequested()) {
        object.setActivationState(ISLAND_SLEEPING);
        object.setLinearVelocity(btVector3(0, 0, 0));
        object.setAngularVelocity(btVector3(0, 0, 0));
        body.velocity = body.angularVelocity = entry.velocity = entry.angularVelocity = Vector3::zero;
        body.SetSleeping(true);
    }
    body.ClearSleepRequests();
    boxIfAsleep();
}

bool DynamicsWorld::AcceptPose(int id, Rigidbody& body)
{
    Transform& t = *body.transform();
    if (IsFinite(t.position()) && IsFinite(t.rotation()))
        return true;
    const auto found = entries_.find(id);
    if (found == entries_.end() || !found->second->isBody) {
        Log::Warning("Rigidbody: the pose of " + body.sceneObject()->name() +
                         " is not finite; the body stays out of the world until it is",
                     &body);
        return false;
    }
    const Entry& entry = *found->second;
    Log::Warning("Rigidbody: the pose of " + body.sceneObject()->name() + " is not finite; the body stays at " +
                     entry.position.ToString(),
                 &body);
    t.SetPositionAndRotation(entry.position, entry.rotation);
    return true;
}

void DynamicsWorld::PullBody(Entry& entry, Rigidbody& body)
{
    const btRigidBody& object = *entry.object;
    if (!entry.kinematic) {
        const btTransform& pose = object.getWorldTransform();
        Transform& t = *body.transform();
        t.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        entry.position = t.position();
        entry.rotation = t.rotation();
        body.SetSleeping(object.getActivationState() == ISLAND_SLEEPING);
    }
    entry.velocity = body.velocity = FromBullet(object.getLinearVelocity());
    entry.angularVelocity = body.angularVelocity = FromBullet(object.getAngularVelocity());
}

void DynamicsWorld::Sync()
{
    SyncScene();
    // The bodies the last step moved have their boxes from before it.
    bullet_->world.updateAabbs();
}

void DynamicsWorld::SyncScene()
{
    // The bodies that stand in the world this time: a change lets colliders change owners.
    for (auto& [id, record] : bodies_) {
        Rigidbody* body = record->body.Get();
        const bool in = body && body->isActiveAndEnabled() && AcceptPose(id, *body);
        if (in != record->inWorld) {
            record->inWorld = in;
            dirty_.insert(id);
            ++owners_;
        }
        if (!in)
            continue;
        const auto entry = entries_.find(id);
        if (entry == entries_.end() || !entry->second->isBody || entry->second->kinematic != body->isKinematic)
            dirty_.insert(id);
    }
    for (auto& [id, member] : colliders_)
        Refresh(id, *member);
    // In creation order, as the scene was built; those left without colliders or body go last.
    std::vector<int> dropped;
    for (const int owner : dirty_)
        if (!Reconcile(owner))
            dropped.push_back(owner);
    dirty_.clear();
    for (const int owner : dropped)
        if (const auto entry = entries_.find(owner); entry != entries_.end()) {
            Detach(*entry->second);
            entries_.erase(entry);
            ignoresDirty_ = true;
        }
    for (auto& [id, record] : bodies_)
        if (record->inWorld)
            PushBody(*entries_.at(id), *record->body.Get());
    if (ignoresDirty_)
        ApplyIgnoredPairs();
    SyncJoints();
}

void DynamicsWorld::Refresh(int id, Member& member)
{
    Collider* collider = member.collider.Get();
    const bool active = collider && collider->isActiveAndEnabled() && member.kind != ShapeKind::Unmodelled;
    if (active && member.fresh && member.owners == owners_ && !member.pollOwner &&
        Same(member.fields, FieldsOf(*collider, member.kind)) &&
        member.chain.Matches(*collider->transform(), member.poseLinks))
        return; // nothing its part is made of changed

    member.fresh = active;
    member.owners = owners_;
    member.pollOwner = false;
    Placement next;
    if (active) {
        member.fields = FieldsOf(*collider, member.kind);
        member.chain.Take(*collider->transform());
        member.poseLinks = member.chain.size();
        next = PlacementOf(id, *collider, member);
    }
    Placement& last = member.placement;
    if (last.placed && last.SameBuild(next)) {
        if (next.owner == id && !Same(last.pose, next.pose))
            if (const auto entry = entries_.find(id); entry != entries_.end() && entry->second->object)
                Place(*entry->second->object, next.pose, bullet_->world);
        last = std::move(next);
        return;
    }
    if (last.placed)
        Leave(last.owner, id);
    last = std::move(next);
    if (last.placed)
        Join(last.owner, id);
}

DynamicsWorld::Placement DynamicsWorld::PlacementOf(int id, Collider& collider, Member& member)
{
    Placement placement;
    Part& part = placement.part;
    part.collider = &collider;
    part.kind = member.kind;
    const Transform& t = *collider.transform();
    const ShapeFields& fields = member.fields;
    // Sizes and the placement within a body come from the local values only, so a body
    // that moves and turns keeps exactly the same shape.
    const Vector3 scale = Abs(ScaleToRoot(t));
    const Vector3 centre = fields.center;
    if (part.kind == ShapeKind::Box) {
        part.extents = Vector3::Scale(Abs(fields.dims) * 0.5f, scale);
    } else if (part.kind == ShapeKind::Sphere) {
        const float r = std::fabs(fields.dims.x) * std::max({scale.x, scale.y, scale.z});
        part.extents = {r, r, r};
    } else if (part.kind == ShapeKind::Mesh) {
        part.extents = scale;
        part.meshVersion = fields.meshVersion;
    } else {
        const float r = std::max(std::fabs(fields.dims.x) * std::max(scale.x, scale.z), 0.001f);
        const float h = std::fabs(fields.dims.y) * scale.y;
        part.extents = {r, std::max(h - 2.0f * r, 0.0f), r};
    }
    if (!IsFinite(part.extents) || !IsFinite(centre))
        return placement; // cannot be placed; it takes part again once finite
    if (const PhysicMaterial* material = collider.sharedMaterial.Get()) {
        part.hasMaterial = true;
        part.friction = material->dynamicFriction;
        part.restitution = material->bounciness;
    }

    Rigidbody* nearest = collider.sceneObject()->GetComponentInParent<Rigidbody>();
    const bool nearestEnabled = nearest && nearest->isActiveAndEnabled();
    member.pollOwner = nearest && !nearestEnabled;
    const bool ownMover = fields.trigger || part.kind == ShapeKind::Capsule;
    const auto record = nearest && !ownMover ? bodies_.find(nearest->GetInstanceID()) : bodies_.end();
    if (part.kind == ShapeKind::Mesh) {
        // Bullet moves no triangle mesh: a dynamic body carries the hull.
        const bool dynamic = record != bodies_.end() && record->second->inWorld && !nearest->isKinematic;
        part.hull = fields.convex || dynamic;
        if (dynamic && !fields.convex && !member.warnedHull) {
            member.warnedHull = true;
            Log::Warning("MeshCollider: " + collider.sceneObject()->name() +
                             " has a non-convex mesh on a dynamic body; it takes the mesh's convex hull",
                         &collider);
        }
    }
    if (record != bodies_.end() && record->second->inWorld) {
        const Transform* top = nearest->transform();
        Vector3 position = centre;
        Quaternion rotation = Quaternion::identity;
        for (const Transform* link = &t; link && link != top; link = link->parent()) {
            position = link->localPosition() + link->localRotation() * Vector3::Scale(link->localScale(), position);
            rotation = link->localRotation() * rotation;
        }
        position = Vector3::Scale(ScaleToRoot(*top), position);
        if (!IsFinite(position) || !IsFinite(rotation))
            return placement;
        part.local = btTransform(ToBullet(rotation), ToBullet(position));
        placement.placed = true;
        placement.owner = record->first;
        // The body carries the part: its own pose and those above it do not shape it.
        member.poseLinks = member.chain.IndexOf(top->GetInstanceID());
        return placement;
    }
    const Vector3 position = t.TransformPoint(centre);
    const Quaternion rotation = t.rotation();
    if (!IsFinite(position) || !IsFinite(rotation))
        return placement;
    part.local = btTransform::getIdentity();
    placement.placed = true;
    placement.owner = id;
    placement.pose = btTransform(ToBullet(rotation), ToBullet(position));
    placement.trigger = fields.trigger;
    placement.triggerOnBody = fields.trigger && nearestEnabled;
    return placement;
}

void DynamicsWorld::Join(int owner, int id)
{
    auto& entry = entries_[owner];
    if (!entry)
        entry = std::make_unique<Entry>();
    std::vector<int>& members = entry->members;
    members.insert(std::lower_bound(members.begin(), members.end(), id, std::greater<int>()), id);
    dirty_.insert(owner);
    ignoresDirty_ = true;
}

void DynamicsWorld::Leave(int owner, int id)
{
    if (const auto entry = entries_.find(owner); entry != entries_.end())
        std::erase(entry->second->members, id);
    dirty_.insert(owner);
    ignoresDirty_ = true;
}

bool DynamicsWorld::Reconcile(int owner)
{
    const auto found = entries_.find(owner);
    const auto record = bodies_.find(owner);
    Rigidbody* body = record != bodies_.end() && record->second->inWorld ? record->second->body.Get() : nullptr;
    if (!body && (found == entries_.end() || found->second->members.empty()))
        return false;
    auto& slot = entries_[owner];
    if (!slot)
        slot = std::make_unique<Entry>();
    Entry& entry = *slot;

    std::vector<Part> parts;
    parts.reserve(entry.members.size());
    const Placement* own = nullptr; // the placement of a collider of its own
    for (const int id : entry.members) {
        const Placement& placement = colliders_.at(id)->placement;
        parts.push_back(placement.part);
        if (!body)
            own = &placement;
    }
    const bool trigger = own && own->trigger;
    const bool triggerOnBody = own && own->triggerOnBody;
    const btTransform pose = own ? own->pose : btTransform::getIdentity();
    const bool kinematic = body && body->isKinematic;
    const bool sameParts = std::equal(entry.parts.begin(), entry.parts.end(), parts.begin(), parts.end(),
                                      [](const Part& a, const Part& b) { return a.SameShape(b); });
    if (!entry.object || !sameParts || entry.isBody != (body != nullptr) || entry.kinematic != kinematic ||
        entry.trigger != trigger || entry.triggerOnBody != triggerOnBody) {
        entry.trigger = trigger;
        entry.triggerOnBody = triggerOnBody;
        Rebuild(entry, std::move(parts), body, pose);
    } else if (!body && !Same(entry.object->getWorldTransform(), pose)) {
        Place(*entry.object, pose, bullet_->world);
    }
    return true;
}

Vector3 DynamicsWorld::ApplyInverseInertia(Rigidbody& body, const Vector3& torque)
{
    Sync();
    const auto found = entries_.find(body.GetInstanceID());
    if (found == entries_.end() || !found->second->isBody || found->second->kinematic)
        return torque / body.mass;
    btRigidBody& object = *found->second->object;
    object.updateInertiaTensor();
    return FromBullet(object.getInvInertiaTensorWorld() * ToBullet(torque));
}

void DynamicsWorld::Step(float delta)
{
    SyncScene(); // Bullet boxes the moving bodies as it steps
    if (!(delta > 0.0f))
        return;
    // Forces and drags as velocity changes over the step; Bullet adds gravity.
    for (auto& [id, record] : bodies_) {
        Rigidbody* body = record->inWorld ? record->body.Get() : nullptr;
        if (!body)
            continue;
        Entry* entry = entries_.at(id).get();
        if (entry->kinematic) {
            body->pendingForces() = {}; // forces do not move kinematic bodies, nor wait for them
            continue;
        }
        btRigidBody& object = *entry->object;
        Rigidbody::PendingForces& pending = body->pendingForces();
        object.updateInertiaTensor();
        btVector3 v = object.getLinearVelocity();
        btVector3 w = object.getAngularVelocity();
        const btVector3 dv = ToBullet(pending.force / entry->mass + pending.acceleration) * delta;
        const btVector3 dw =
            (object.getInvInertiaTensorWorld() * ToBullet(pending.torque) + ToBullet(pending.angularAcceleration)) * delta;
        if (!dv.isZero() || !dw.isZero())
            object.activate(true);
        v = (v + dv) / (1.0f + entry->drag * delta) * object.getLinearFactor();
        w = (w + dw) / (1.0f + entry->angularDrag * delta) * object.getAngularFactor();
        object.setLinearVelocity(v);
        object.setAngularVelocity(w);
        pending = {};
    }
    for (auto& [id, record] : bodies_)
        if (record->inWorld) {
            Entry& entry = *entries_.at(id);
            entry.stepVelocity = FromBullet(entry.object->getLinearVelocity());
        }
    for (auto& [id, record] : joints_)
        *record->feedback = btJointFeedback{};
    bullet_->world.stepSimulation(delta, 0, delta);
    BreakJoints();
    for (auto& [id, record] : bodies_) {
        if (!record->inWorld)
            continue;
        if (Rigidbody* body = record->body.Get())
            PullBody(*entries_.at(id), *body);
    }
    contacts_.Report(Touching());
}

ContactParty3D DynamicsWorld::Party(Collider& collider) const
{
    ContactParty3D party;
    party.id = arrivals_.at(collider.GetInstanceID());
    party.collider = &collider;
    if (Rigidbody* body = EnabledBodyOf(collider)) {
        party.body = body;
        party.bodyObject = Handle<SceneObject>(body->sceneObject());
        const auto entry = entries_.find(body->GetInstanceID());
        party.velocity = entry != entries_.end() && entry->second->isBody ? entry->second->stepVelocity : body->velocity;
    }
    return party;
}

std::vector<Contact3D> DynamicsWorld::Touching() const
{
    std::map<std::pair<std::uint64_t, std::uint64_t>, Contact3D> pairs;
    std::set<std::pair<std::uint64_t, std::uint64_t>> refused;
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kContactOffset)
                continue;
            Collider* first = ColliderOf(manifold->getBody0(), point.m_index0);
            Collider* second = ColliderOf(manifold->getBody1(), point.m_index1);
            if (!first || !second || first == second)
                continue;
            const auto idOf = [this](const Collider& c) {
                const auto arrival = arrivals_.find(c.GetInstanceID());
                return arrival == arrivals_.end() ? std::uint64_t{0} : arrival->second;
            };
            if (!idOf(*first) || !idOf(*second))
                continue;
            const bool swap = idOf(*first) > idOf(*second);
            Collider& a = swap ? *second : *first;
            Collider& b = swap ? *first : *second;
            const auto key = std::make_pair(idOf(a), idOf(b));
            if (refused.count(key))
                continue;
            auto found = pairs.find(key);
            if (found == pairs.end()) {
                Contact3D pair;
                pair.trigger = a.isTrigger || b.isTrigger;
                pair.a = Party(a);
                pair.b = Party(b);
                Rigidbody* bodyA = pair.a.body.Get();
                Rigidbody* bodyB = pair.b.body.Get();
                const bool dynamic = (bodyA && !bodyA->isKinematic) || (bodyB && !bodyB->isKinematic);
                if ((!bodyA && !bodyB) || bodyA == bodyB || (!pair.trigger && !dynamic) || GetIgnoreCollision(a, b)) {
                    refused.insert(key);
                    continue;
                }
                found = pairs.emplace(key, std::move(pair)).first;
            }
            // Bullet's normal points from its second object to its first; ours from a to b.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB) * (swap ? 1.0f : -1.0f);
            const Vector3 at = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            found->second.points.push_back({at, normal});
        }
    }
    std::vector<Contact3D> touching;
    touching.reserve(pairs.size());
    for (auto& [key, pair] : pairs)
        touching.push_back(std::move(pair));
    return touching;
}

void DynamicsWorld::Add(CharacterJoint& joint)
{
    auto& record = joints_[joint.GetInstanceID()];
    if (!record)
        record = std::make_unique<JointRecord>();
    record->joint = &joint;
}

void DynamicsWorld::Remove(const CharacterJoint& joint)
{
    const auto record = joints_.find(joint.GetInstanceID());
    if (record == joints_.end())
        return;
    Unjoin(*record->second);
    joints_.erase(record);
}

bool DynamicsWorld::IsJoined(const CharacterJoint& joint) const
{
    const auto record = joints_.find(joint.GetInstanceID());
    return record != joints_.end() && record->second->constraint != nullptr;
}

void DynamicsWorld::Unjoin(JointRecord& record)
{
    if (record.constraint)
        bullet_->world.removeConstraint(record.constraint.get());
    record.constraint.reset();
    record.a = record.b = nullptr;
}

void DynamicsWorld::SyncJoints()
{
    for (auto& [id, record] : joints_)
        SyncJoint(*record);
}

namespace {

// The joint's frame in its body's space: the anchor, and the twist axis as x and the swing
// axis (made normal to it) as z, so that Bullet's first swing span turns about the swing axis.
// False when the axes give no frame and stand-ins were taken.
bool JointFrame(const CharacterJoint& joint, btTransform& frame)
{
    bool sound = true;
    Vector3 x = joint.axis;
    if (!IsFinite(x) || x.SqrMagnitude() < 1e-10f) {
        x = Vector3::right;
        sound = false;
    }
    x = x.Normalized();
    Vector3 z = IsFinite(joint.swingAxis) ? joint.swingAxis - x * Vector3::Dot(joint.swingAxis, x) : Vector3::zero;
    if (z.SqrMagnitude() < 1e-10f) {
        z = Vector3::Cross(x, std::fabs(x.y) < 0.9f ? Vector3::up : Vector3::forward);
        sound = false;
    }
    z = z.Normalized();
    const Vector3 y = Vector3::Cross(z, x);
    const Transform& t = *joint.transform();
    const Vector3 anchor = IsFinite(joint.anchor) ? joint.anchor : Vector3::zero;
    const Vector3 origin = Quaternion::Inverse(t.rotation()) * (t.TransformPoint(anchor) - t.position());
    frame.setBasis(btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z));
    frame.setOrigin(ToBullet(origin));
    return sound;
}

// A limit in radians within [lo, hi] degrees; one that is not finite counts as its bound.
float Radians(float degrees, float lo, float hi)
{
    return std::isfinite(degrees) ? std::clamp(degrees, lo, hi) * kRadiansPerDegree : hi * kRadiansPerDegree;
}

} // namespace

void DynamicsWorld::SyncJoint(JointRecord& record)
{
    CharacterJoint* joint = record.joint.Get();
    if (!joint || record.broken)
        return;
    auto bulletBodyOf = [this](const Rigidbody* body) -> btRigidBody* {
        if (!body)
            return nullptr;
        const auto found = bodies_.find(body->GetInstanceID());
        if (found == bodies_.end() || !found->second->inWorld)
            return nullptr;
        const auto entry = entries_.find(body->GetInstanceID());
        return entry != entries_.end() && entry->second->isBody ? entry->second->object.get() : nullptr;
    };
    Rigidbody* own = joint->sceneObject()->GetComponent<Rigidbody>();
    btRigidBody* a = bulletBodyOf(own);
    if (!own && !record.warnedNoBody) {
        record.warnedNoBody = true;
        Log::Warning("CharacterJoint: " + joint->sceneObject()->name() + " has no Rigidbody; the joint holds nothing",
                     joint);
    }
    Rigidbody* connected = joint->connectedBody.Get();
    btRigidBody* b = connected ? bulletBodyOf(connected) : &btTypedConstraint::getFixedBody();
    if (connected == own)
        b = nullptr; // a body joined to itself holds nothing
    if (!a || !b) {
        Unjoin(record);
        return;
    }
    const int connectedId = connected ? connected->GetInstanceID() : 0;
    const bool sameRest = record.hasRest && record.restConnected == connectedId && Same(record.restAnchor, joint->anchor) &&
                          Same(record.restAxis, joint->axis) && Same(record.restSwingAxis, joint->swingAxis);
    const bool sameLimits = record.low == joint->lowTwistLimit && record.high == joint->highTwistLimit &&
                            record.swing1 == joint->swing1Limit && record.swing2 == joint->swing2Limit;
    if (record.constraint && record.a == a && record.b == b && sameRest && sameLimits)
        return;
    Unjoin(record);

    btTransform inA;
    if (!JointFrame(*joint, inA) && !record.warnedAxes) {
        record.warnedAxes = true;
        Log::Warning("CharacterJoint: the axis " + joint->axis.ToString() + " and swing axis " +
                         joint->swingAxis.ToString() + " of " + joint->sceneObject()->name() +
                         " give no frame; stand-in axes are used",
                     joint);
    }
    if (!sameRest) {
        // The rest pose is where the two bodies stand now.
        const btTransform world = a->getWorldTransform() * inA;
        record.restInB = connected ? b->getWorldTransform().inverse() * world : world;
        record.hasRest = true;
        record.restConnected = connectedId;
        record.restAnchor = joint->anchor;
        record.restAxis = joint->axis;
        record.restSwingAxis = joint->swingAxis;
    }
    record.low = joint->lowTwistLimit;
    record.high = joint->highTwistLimit;
    record.swing1 = joint->swing1Limit;
    record.swing2 = joint->swing2Limit;
    // Bullet's twist span is symmetric: the connected body's frame is turned to the middle of
    // the two twist limits. Bullet counts the connected frame's turn against this body's,
    // the same sense as the joint's twist.
    const float low = Radians(record.low.limit, -180.0f, 180.0f);
    const float high = std::max(low, Radians(record.high.limit, -180.0f, 180.0f));
    btTransform inB = record.restInB;
    inB.setBasis(inB.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), (low + high) * 0.5f)));
    record.constraint = std::make_unique<btConeTwistConstraint>(*a, *b, inA, inB);
    record.constraint->setLimit(Radians(record.swing1.limit, 0.0f, 180.0f), Radians(record.swing2.limit, 0.0f, 180.0f),
                                (high - low) * 0.5f);
    record.constraint->setJointFeedback(record.feedback.get());
    record.constraint->enableFeedback(true);
    record.a = a;
    record.b = b;
    bullet_->world.addConstraint(record.constraint.get(), true);
    a->activate(true);
    if (connected)
        b->activate(true);
}

void DynamicsWorld::BreakJoints()
{
    for (auto& [id, record] : joints_) {
        CharacterJoint* joint = record->joint.Get();
        if (!joint || !record->constraint)
            continue;
        const float force = record->feedback->m_appliedForceBodyA.length();
        const float torque = record->feedback->m_appliedTorqueBodyA.length();
        if (!(force > joint->breakForce) && !(torque > joint->breakTorque))
            continue;
        Unjoin(*record);
        record->broken = true;
        Object::Destroy(joint);
    }
}

} // namespace Engine
