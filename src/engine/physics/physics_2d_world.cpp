/*
 * Mirrors registered 2D bodies and colliders into a Box2D world and carries the results back to
 * the scene. Add only records a component under a new id; its Box2D body or fixture is made by the
 * next Step. Each step runs in a fixed order: Sync pushes scene changes in, Box2D solves,
 * WriteBack returns poses and velocities, Touching recomputes the touching pairs, and the reporter
 * receives them. Each entry remembers the values last exchanged, so only what was changed from
 * outside is pushed. The touch queries read the pair list saved by the last step, less the pairs
 * of components removed since.
 */
#include "engine/physics/physics_2d_world.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_2d_contacts.h"
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Transforms use degrees and Box2D radians: divide on the way in, multiply on the way out (180 /
// 57.29578 is about 3.14159).
constexpr float kDegreesPerRadian = 57.2957795130823208768f;
// Shapes recomputed from transforms differ by rounding from step to step; a fixture is
// rebuilt (which resets its contacts) only for a real change.
constexpr float kShapeTolerance = 1e-4f;
// Solver passes per step; more passes make stacks and contacts stiffer at a higher cost.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(const Vector2& v) { return Finite(v.x) && Finite(v.y); }
bool Finite(const b2Vec2& v) { return Finite(v.x) && Finite(v.y); }
// Equal, NaN included, so that a refused value is refused (and warned about) once.
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool Same(const Vector2& a, const Vector2& b) { return Same(a.x, b.x) && Same(a.y, b.y); }

// The part of a transform's pose the 2D world sees: x, y and the turn about z in degrees.
struct Pose2D {
    Vector2 position{0.0f, 0.0f};
    float angle = 0.0f;

    bool finite() const { return Finite(position) && Finite(angle); }
    // Exact, with no tolerance, so even a tiny move of the transform reaches the body.
    bool same(const Pose2D& other) const { return Same(position, other.position) && Same(angle, other.angle); }
    b2Transform ToBox2D() const { return {{position.x, position.y}, b2Rot(angle / kDegreesPerRadian)}; }
};

// Depth and the turns about x and y are dropped here; WriteBack preserves them on the transform.
Pose2D PoseOf(const Transform& transform)
{
    const Vector3 p = transform.position();
    return {{p.x, p.y}, transform.eulerAngles().z};
}

// A collider's shape in the frame of the body that holds it.
struct Shape2D {
    bool circle = false;
    bool trigger = false;
    // Stays false for a shape Box2D cannot hold; SyncCollider then leaves the collider without a
    // fixture.
    bool valid = false;
    b2Vec2 points[4]; // a box's corners; a circle's centre is the first
    float radius = 0.0f;

    // Tells whether a fixture can be kept: the flags must match exactly, the coordinates within
    // the tolerance. A corner that drifts by 0.00005 keeps the fixture, one that moves by 0.001
    // rebuilds it.
    bool near(const Shape2D& other) const
    {
        // The valid flags must be compared before the points, because a NaN coordinate makes the >
        // tests below false and would pass as unchanged.
        if (circle != other.circle || trigger != other.trigger || valid != other.valid)
            return false;
        const int count = circle ? 1 : 4;
        for (int i = 0; i < count; ++i)
            if (std::fabs(points[i].x - other.points[i].x) > kShapeTolerance ||
                std::fabs(points[i].y - other.points[i].y) > kShapeTolerance)
                return false;
        return std::fabs(radius - other.radius) <= kShapeTolerance;
    }
};

// Takes each local point to world space through the transform, then into the holder's frame, so
// scale and child offsets are baked into the shape. With the holder at (10, 0) and an unrotated,
// unscaled collider object at (11, 0) with offset (0.5, 0), the centre becomes (1.5, 0). A
// collider that is neither box nor circle comes back invalid.
Shape2D ShapeOf(const Collider2D& collider, const Pose2D& frame)
{
    Shape2D shape;
    shape.trigger = collider.isTrigger;
    const Transform& transform = *collider.transform();
    const b2Transform xf = frame.ToBox2D();
    auto inFrame = [&](const Vector2& local) {
        const Vector3 world = transform.TransformPoint({local.x, local.y, 0.0f});
        return b2MulT(xf, b2Vec2(world.x, world.y));
    };
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        const Vector2 c = box->offset;
        const float hx = box->size.x * 0.5f;
        const float hy = box->size.y * 0.5f;
        // The corners go round the box, so points 1 and 3 are both neighbours of point 0 and the
        // edges e1 and e2 below are its two sides.
        const Vector2 corners[4] = {
            {c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
        bool finite = true;
        for (int i = 0; i < 4; ++i) {
            shape.points[i] = inFrame(corners[i]);
            finite = finite && Finite(shape.points[i]);
        }
        // Box2D welds corners closer than its slop and cannot hold a flat polygon.
        const b2Vec2 e1 = shape.points[1] - shape.points[0];
        const b2Vec2 e2 = shape.points[3] - shape.points[0];
        // The cross product catches what the lengths miss: a box turned edge-on can have two long
        // sides lying on one line, with no area between them.
        shape.valid = finite && e1.Length() > b2_linearSlop && e2.Length() > b2_linearSlop &&
                      std::fabs(b2Cross(e1, e2)) > b2_linearSlop * b2_linearSlop;
    } else if (const auto* round = dynamic_cast<const CircleCollider2D*>(&collider)) {
        shape.circle = true;
        shape.points[0] = inFrame(round->offset);
        // A circle stays a circle under uneven scale by taking the larger of the two factors:
        // radius 0.5 under scale (2, -3) gives 1.5.
        const Vector3 scale = transform.lossyScale();
        shape.radius = round->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        shape.valid = Finite(shape.points[0]) && Finite(shape.radius) && shape.radius > b2_linearSlop;
    }
    return shape;
}

b2BodyType Box2DType(RigidbodyType2D type)
{
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    case RigidbodyType2D::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

// One registered body, its Box2D counterpart and the values last exchanged between them. SyncBody
// compares the component with these values to find what was changed since.
struct BodyEntry {
    std::uint64_t id = 0;
    // Serves as the lookup key even after the component is gone, so test the handle before
    // dereferencing it.
    Rigidbody2D* component = nullptr;
    Handle<Rigidbody2D> handle;
    // Null from Add until the first SyncBody.
    b2Body* body = nullptr;
    // What the world last took from or gave to the component and its transform.
    Pose2D pose;
    Vector2 velocity{0.0f, 0.0f};
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    bool massDirty = true;
    // Taken just before the solver runs, because the solver's contact response changes the
    // velocity; Party hands it to the contact reports.
    Vector2 stepVelocity{0.0f, 0.0f}; // as the step began
};

// One registered collider. Its fixture sits either on the body named by bodyId or on ownBody, and
// is null while the shape is invalid or not yet built.
struct ColliderEntry {
    std::uint64_t id = 0;
    Collider2D* component = nullptr;
    Handle<Collider2D> handle;
    std::uint64_t bodyId = 0; // 0: no body; the collider then has a static body of its own
    b2Body* ownBody = nullptr;
    Pose2D ownPose;
    b2Fixture* fixture = nullptr;
    Shape2D shape;
    // Set while the shape is invalid, so that one warning is given rather than one per step; a
    // valid shape clears it.
    bool warned = false;
};

// Collects the fixtures whose bounding boxes meet the queried box. They are candidates only, and
// the caller clears the list between queries.
class FixtureQuery : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override
    {
        found.push_back(fixture);
        // Returning false would end the query at the first fixture.
        return true;
    }
    std::vector<b2Fixture*> found;
};

std::string Describe(const Component& component)
{
    const SceneObject* object = component.sceneObject();
    return component.get_type().get_name().to_string() + " on \"" + (object ? object->name() : std::string()) + "\"";
}

} // namespace

// One touching pair of the last step, for the touch queries.
struct TouchingPair {
    // Index 0 and 1 are the two sides, with body[i] holding collider[i]; a side without a body has
    // a null handle. Handles let a destroyed component read as null.
    Handle<Collider2D> collider[2];
    Handle<Rigidbody2D> body[2];
};

// Tests the layer's bit in the mask: for mask 5 and layer 2, 5 >> 2 is 1, so it matches. The range
// check keeps the shift defined, and a collider without an object is on no layer.
bool OnLayers(const Collider2D& collider, int layerMask)
{
    const int layer = collider.sceneObject() ? collider.layer() : -1;
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

// Everything the world keeps between steps. The id maps and the entry maps must change together:
// each pointer in bodyIds or colliderIds leads to an entry under the same id.
struct Physics2DWorld::State {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::map<std::uint64_t, BodyEntry> bodies;        // in order of arrival
    std::map<std::uint64_t, ColliderEntry> colliders; // in order of arrival
    std::unordered_map<const Rigidbody2D*, std::uint64_t> bodyIds;
    std::unordered_map<const Collider2D*, std::uint64_t> colliderIds;
    // Shared by bodies and colliders and incremented before use, so the first id is 1 and 0 is
    // free to mean "no body".
    std::uint64_t nextId = 0;
    ContactReporter2D reporter;
    std::vector<TouchingPair> current; // the last step's touching pairs

    // Walks from the collider's object towards the root and returns the nearest registered body.
    // Bodies that are not registered are passed over, so a collider can belong to an ancestor
    // further up.
    std::uint64_t OwnerOf(const Collider2D& collider) const
    {
        for (const SceneObject* o = collider.sceneObject(); o; o = o->parent())
            for (const Rigidbody2D* body : o->GetComponents<Rigidbody2D>())
                if (auto it = bodyIds.find(body); it != bodyIds.end())
                    return it->second;
        return 0;
    }

    // Accepts an id without an entry, such as 0, so callers need not check whether the collider
    // has a body.
    void MarkMassDirty(std::uint64_t bodyId)
    {
        if (auto it = bodies.find(bodyId); it != bodies.end())
            it->second.massDirty = true;
    }

    // Takes the collider out of Box2D but keeps its entry. The fixture has to go before ownBody,
    // since destroying a body frees its fixtures and would leave c.fixture dangling.
    void Detach(ColliderEntry& c)
    {
        if (c.fixture) {
            MarkMassDirty(c.bodyId);
            c.fixture->GetBody()->DestroyFixture(c.fixture);
            c.fixture = nullptr;
        }
        if (c.ownBody) {
            world.DestroyBody(c.ownBody);
            c.ownBody = nullptr;
        }
    }

    // Zero, negative and non-finite masses all become 1.
    static float CheckedMass(const BodyEntry& b) { return Finite(b.mass) && b.mass > 0.0f ? b.mass : 1.0f; }

    // Creates the Box2D body on first use, then pushes each property that differs from the
    // remembered value. Must run for all bodies before SyncCollider, which relies on b.body and
    // b.pose.
    void SyncBody(BodyEntry& b)
    {
        Rigidbody2D& rb = *b.component;
        const Pose2D pose = PoseOf(*rb.transform());
        if (!b.body) {
            b2BodyDef def;
            def.type = Box2DType(rb.bodyType);
            // Zero-initialised fields aside, the body carries its id rather than a pointer to its
            // entry.
            def.userData.pointer = static_cast<std::uintptr_t>(b.id);
            b.body = world.CreateBody(&def);
            b.type = rb.bodyType;
            // NaN equals no finite number, so the comparison below places the new body. The other
            // remembered values match Box2D's defaults for a new body, so only differing settings
            // are pushed.
            b.pose = Pose2D{{std::nanf(""), 0.0f}, 0.0f};
            b.velocity = {0.0f, 0.0f};
            b.gravityScale = 1.0f;
            b.mass = 1.0f;
            b.massDirty = true;
        }
        if (rb.bodyType != b.type) {
            // SetType makes Box2D recompute the mass from the fixtures, so the component's mass
            // must be applied again.
            b.body->SetType(Box2DType(rb.bodyType));
            b.type = rb.bodyType;
            b.massDirty = true;
        }
        if (!pose.same(b.pose)) {
            if (pose.finite())
                b.body->SetTransform({pose.position.x, pose.position.y}, pose.angle / kDegreesPerRadian);
            else
                Log::Warning("The pose of " + Describe(rb) + " is not finite; the 2D body stays where it is", &rb);
            // Stored even when refused, which limits the warning to one per bad pose and tells
            // SyncCollider to leave the shapes alone.
            b.pose = pose;
        }
        if (!Same(rb.gravityScale, b.gravityScale)) {
            if (Finite(rb.gravityScale)) {
                b.body->SetGravityScale(rb.gravityScale);
                b.gravityScale = rb.gravityScale;
            } else {
                Log::Warning("The gravity scale of " + Describe(rb) + " is not finite; it stays " +
                                 std::to_string(b.gravityScale),
                             &rb);
                rb.gravityScale = b.gravityScale;
            }
        }
        // WriteBack left the solver's result in both places, so a difference means the component
        // was written since. If the step ended with (0, -1.6) and a script sets (3, -1.6), the new
        // value is pushed. A refused velocity is replaced on the component by the last good one.
        if (!Same(rb.velocity, b.velocity)) {
            if (Finite(rb.velocity)) {
                b.body->SetLinearVelocity({rb.velocity.x, rb.velocity.y});
                b.velocity = rb.velocity;
            } else {
                Log::Warning("The velocity of " + Describe(rb) + " is not finite; the 2D body keeps its own", &rb);
                rb.velocity = b.velocity;
            }
        }
        if (!Same(rb.mass, b.mass)) {
            // The raw value is remembered, even a bad one, so it is warned about once; CheckedMass
            // substitutes 1 when the mass is applied.
            b.mass = rb.mass;
            b.massDirty = true;
            if (!(Finite(rb.mass) && rb.mass > 0.0f))
                Log::Warning("The mass of " + Describe(rb) + " must be a positive number; 1 is used", &rb);
        }
    }

    // Finds the collider's holder, then rebuilds the fixture if its shape really changed. Box2D
    // fixtures cannot be reshaped in place here, so a change means destroy and create.
    void SyncCollider(ColliderEntry& c)
    {
        const Collider2D& collider = *c.component;
        const std::uint64_t owner = OwnerOf(collider);
        // The second test covers a new collider and one whose body was removed: both have bodyId 0
        // but no static body yet.
        if (owner != c.bodyId || (owner == 0 && !c.ownBody)) {
            Detach(c);
            c.bodyId = owner;
            if (owner == 0) {
                b2BodyDef def;
                def.type = b2_staticBody;
                c.ownBody = world.CreateBody(&def);
                // As in SyncBody, the NaN forces the first placement.
                c.ownPose = Pose2D{{std::nanf(""), 0.0f}, 0.0f};
            }
        }
        Pose2D frame;
        b2Body* holder = nullptr;
        if (owner != 0) {
            const BodyEntry& b = bodies.at(owner);
            // The pose SyncBody just read, so the collider and its body are measured from the same
            // state of the scene.
            frame = b.pose;
            holder = b.body;
        } else {
            const Pose2D pose = PoseOf(*collider.transform());
            if (!pose.same(c.ownPose)) {
                if (pose.finite())
                    c.ownBody->SetTransform({pose.position.x, pose.position.y}, pose.angle / kDegreesPerRadian);
                else
                    Log::Warning("The pose of " + Describe(collider) + " is not finite; it stays where it is",
                                 &collider);
                c.ownPose = pose;
            }
            frame = c.ownPose;
            holder = c.ownBody;
        }
        // Under a refused pose the shape keeps its last form.
        if (!frame.finite())
            return;

        const Shape2D shape = ShapeOf(collider, frame);
        // A collider without a fixture goes on even if its shape is unchanged, as after a change
        // of holder.
        if (c.fixture && shape.near(c.shape))
            return;
        if (c.fixture) {
            MarkMassDirty(c.bodyId);
            holder->DestroyFixture(c.fixture);
            c.fixture = nullptr;
        }
        // Remembered before the validity check; the fixture is already gone here, so an invalid
        // shape leaves the collider out of the world.
        c.shape = shape;
        if (!shape.valid) {
            if (!c.warned)
                Log::Warning(Describe(collider) + " has no finite area; it takes no part in the 2D world", &collider);
            c.warned = true;
            return;
        }
        c.warned = false;
        // These can live on the stack because CreateFixture copies the shape it is given.
        b2PolygonShape polygon;
        b2CircleShape circle;
        b2FixtureDef def;
        if (shape.circle) {
            circle.m_p = shape.points[0];
            circle.m_radius = shape.radius;
            def.shape = &circle;
        } else {
            polygon.Set(shape.points, 4);
            def.shape = &polygon;
        }
        // Density 1 makes a fixture's mass equal its area, which is what ApplyMass scales from.
        def.density = 1.0f;
        def.isSensor = shape.trigger;
        // Touching uses this id to get from a fixture back to its collider entry.
        def.userData.pointer = static_cast<std::uintptr_t>(c.id);
        c.fixture = holder->CreateFixture(&def);
        MarkMassDirty(c.bodyId);
    }

    // A dynamic body's mass is the component's, spread over its fixtures by their areas.
    void ApplyMass(BodyEntry& b)
    {
        // Cleared for static and kinematic bodies too; SyncBody sets it again if the type changes.
        b.massDirty = false;
        if (b.type != RigidbodyType2D::Dynamic)
            return;
        const float mass = CheckedMass(b);
        // Restores the area-based mass, dropping the override of an earlier call, so that the
        // ratio below starts from the fixtures.
        b.body->ResetMassData();
        b2MassData data;
        b.body->GetMassData(&data);
        if (data.mass > 0.0f) {
            // Inertia grows in proportion to mass. Fixtures with areas 1 and 2 total 3, so a mass
            // of 6 doubles the inertia and leaves the centre where it is.
            data.I *= mass / data.mass;
        } else {
            // Without fixtures there is no area to spread the mass over; zero inertia means the
            // body moves but torques do not turn it.
            data.I = 0.0f;
            data.center.SetZero();
        }
        data.mass = mass;
        b.body->SetMassData(&data);
    }

    // Brings Box2D up to date with the scene. The order matters: dead entries go before anything
    // dereferences a component, bodies are placed before colliders are measured against them, and
    // masses come last because colliders mark them dirty.
    void Sync()
    {
        // A component destroyed without its disable hook would leave a dangling entry.
        std::vector<Rigidbody2D*> lostBodies;
        // Collected first and removed afterwards, because RemoveBody erases from the map being
        // walked.
        for (auto& [id, b] : bodies)
            if (!b.handle)
                lostBodies.push_back(b.component);
        for (Rigidbody2D* body : lostBodies)
            RemoveBody(body);
        std::vector<Collider2D*> lostColliders;
        for (auto& [id, c] : colliders)
            if (!c.handle)
                lostColliders.push_back(c.component);
        for (Collider2D* collider : lostColliders)
            RemoveCollider(collider);

        for (auto& [id, b] : bodies)
            SyncBody(b);
        for (auto& [id, c] : colliders)
            SyncCollider(c);
        for (auto& [id, b] : bodies) {
            if (b.massDirty)
                ApplyMass(b);
            // Read after velocities and types have been pushed, so it is the velocity the solver
            // starts from.
            const b2Vec2 v = b.body->GetLinearVelocity();
            b.stepVelocity = {v.x, v.y};
        }
    }

    // Copies the solver's results to the transforms and components, and remembers them so that the
    // next Sync does not mistake them for outside changes.
    void WriteBack()
    {
        for (auto& [id, b] : bodies) {
            // Static bodies are not moved by the solver, and sleeping ones are at rest, so their
            // transforms are left alone.
            if (b.type == RigidbodyType2D::Static || !b.body->IsAwake())
                continue;
            Rigidbody2D* rb = b.handle.Get();
            if (!rb)
                continue;
            Transform& transform = *rb->transform();
            const b2Vec2 p = b.body->GetPosition();
            const Vector3 was = transform.position();
            const Vector3 turn = transform.eulerAngles();
            // Only x, y and the turn about z come from Box2D; depth and the other two turns are
            // passed back as they were.
            transform.SetPositionAndRotation({p.x, p.y, was.z},
                                             Quaternion::Euler(turn.x, turn.y, b.body->GetAngle() * kDegreesPerRadian));
            // Read back from the transform instead of copied from Box2D: the trip through a
            // quaternion can round the angle or shift it by a full turn, and the exact comparison
            // in SyncBody would see that as a move.
            b.pose = PoseOf(transform);
            const b2Vec2 v = b.body->GetLinearVelocity();
            b.velocity = {v.x, v.y};
            rb->velocity = b.velocity;
        }
    }

    // Describes one side of a contact for the reporter. A collider without a body leaves the body
    // handles and velocity at their defaults.
    ContactParty2D Party(const ColliderEntry& c) const
    {
        ContactParty2D party;
        party.id = c.id;
        party.collider = c.handle;
        if (c.bodyId != 0) {
            const BodyEntry& b = bodies.at(c.bodyId);
            party.body = b.handle;
            party.bodyObject = Handle<SceneObject>(b.component->sceneObject());
            party.velocity = b.stepVelocity;
        }
        return party;
    }

    // Whether the two fixtures touch, with the points and the normal from `first` to
    // `second` when they are a collision.
    static bool Touch(const b2Fixture& first, const b2Fixture& second, bool trigger,
                      std::vector<ContactPoint2D>& points)
    {
        // Works from the transforms as they stand after the solver, and appends to points only for
        // a touching collision; a trigger pair gets a yes or no.
        const b2Transform& xf1 = first.GetBody()->GetTransform();
        const b2Transform& xf2 = second.GetBody()->GetTransform();
        const b2Shape* s1 = first.GetShape();
        const b2Shape* s2 = second.GetShape();
        if (trigger)
            return b2TestOverlap(s1, 0, s2, 0, xf1, xf2);

        // Box2D collides a polygon with a circle in that order only.
        const bool swap = s1->GetType() == b2Shape::e_circle && s2->GetType() == b2Shape::e_polygon;
        const b2Shape* a = swap ? s2 : s1;
        const b2Shape* b = swap ? s1 : s2;
        const b2Transform& xfa = swap ? xf2 : xf1;
        const b2Transform& xfb = swap ? xf1 : xf2;
        b2Manifold manifold;
        if (a->GetType() == b2Shape::e_circle)
            b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(a), xfa, static_cast<const b2CircleShape*>(b),
                             xfb);
        else if (b->GetType() == b2Shape::e_circle)
            b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(a), xfa,
                                      static_cast<const b2CircleShape*>(b), xfb);
        else
            b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(a), xfa,
                              static_cast<const b2PolygonShape*>(b), xfb);
        if (manifold.pointCount == 0)
            return false;
        // Turns the manifold's local points into world points, using the shapes' radii to put them
        // between the two surfaces.
        b2WorldManifold world;
        world.Initialize(&manifold, xfa, a->m_radius, xfb, b->m_radius);
        // Box2D's normal runs from a to b, which is second to first after a swap. For a circle
        // left of a box it gives (-1, 0), and the sign turns that into (1, 0), from first to
        // second.
        const float sign = swap ? -1.0f : 1.0f;
        for (int i = 0; i < manifold.pointCount; ++i)
            points.push_back({{world.points[i].x, world.points[i].y}, {world.normal.x * sign, world.normal.y * sign}});
        return true;
    }

    // Lists the touching pairs by querying around each collider on a moving body. Pairs with no
    // kinematic or dynamic body on either side are therefore not looked for.
    std::vector<Contact2D> Touching()
    {
        std::vector<Contact2D> touching;
        // Two moving bodies find each other from both sides; the ordered id pair, such as (3, 7),
        // lets the second find be skipped.
        std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
        FixtureQuery query;
        for (auto& [id, c] : colliders) {
            if (!c.fixture || c.bodyId == 0)
                continue;
            const BodyEntry& mine = bodies.at(c.bodyId);
            if (mine.type == RigidbodyType2D::Static)
                continue;
            query.found.clear();
            // Box and circle shapes have a single child, so index 0 covers the whole fixture.
            world.QueryAABB(&query, c.fixture->GetAABB(0));
            for (b2Fixture* fixture : query.found) {
                // Colliders of one body do not collide with each other.
                if (fixture->GetBody() == c.fixture->GetBody())
                    continue;
                const auto otherId = static_cast<std::uint64_t>(fixture->GetUserData().pointer);
                auto other = colliders.find(otherId);
                // The pair is marked as seen before the exact test, so a near miss is not tested
                // twice either.
                if (other == colliders.end() || !seen.insert(std::minmax(id, otherId)).second)
                    continue;
                const ColliderEntry& o = other->second;
                const bool trigger = c.fixture->IsSensor() || fixture->IsSensor();
                const bool dynamic = mine.type == RigidbodyType2D::Dynamic ||
                                     (o.bodyId != 0 && bodies.at(o.bodyId).type == RigidbodyType2D::Dynamic);
                // A solid pair needs a dynamic side, since Box2D does not push kinematic and
                // static bodies apart; triggers are reported without one.
                if (!trigger && !dynamic)
                    continue;
                // The lower id becomes side a whichever collider found the pair, so its order and
                // normal direction stay the same from step to step.
                const bool mineFirst = id < otherId;
                Contact2D pair;
                if (!Touch(mineFirst ? *c.fixture : *fixture, mineFirst ? *fixture : *c.fixture, trigger, pair.points))
                    continue;
                pair.trigger = trigger;
                pair.a = Party(mineFirst ? c : o);
                pair.b = Party(mineFirst ? o : c);
                touching.push_back(std::move(pair));
            }
        }
        return touching;
    }

    // Does nothing for an unregistered body, so removing twice is harmless.
    void RemoveBody(const Rigidbody2D* body)
    {
        auto found = bodyIds.find(body);
        if (found == bodyIds.end())
            return;
        const std::uint64_t id = found->second;
        BodyEntry& b = bodies.at(id);
        // Its colliders' fixtures go with it; they find their new holder at the next step.
        for (auto& [cid, c] : colliders) {
            if (c.bodyId == id) {
                // Cleared before DestroyBody frees the fixtures. With bodyId 0 and no static body,
                // SyncCollider will pick a new holder.
                c.fixture = nullptr;
                c.bodyId = 0;
            }
        }
        if (b.body)
            world.DestroyBody(b.body);
        // The touch queries must stop naming this body now, not at the next step.
        std::erase_if(current, [&](const TouchingPair& pair) {
            return pair.body[0].Get() == body || pair.body[1].Get() == body;
        });
        // The reference b ends here, so nothing after this may use it.
        bodies.erase(id);
        bodyIds.erase(found);
    }

    // Undoes Add in dependency order: the Box2D objects first, then the reporter's record and the
    // saved pairs, and the entry and its key last.
    void RemoveCollider(const Collider2D* collider)
    {
        auto found = colliderIds.find(collider);
        if (found == colliderIds.end())
            return;
        const std::uint64_t id = found->second;
        Detach(colliders.at(id));
        reporter.Forget(id);
        std::erase_if(current, [&](const TouchingPair& pair) {
            return pair.collider[0].Get() == collider || pair.collider[1].Get() == collider;
        });
        colliders.erase(id);
        colliderIds.erase(found);
    }
};

Physics2DWorld::Physics2DWorld() : state_(std::make_unique<State>())
{
    // The hook holds a plain pointer to this world, so the world must stay alive for as long as
    // the runtime can run the hook.
    Runtime::Current().AddPhaseHook(FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

// Defined here because State has to be a complete type when it is destroyed.
Physics2DWorld::~Physics2DWorld() = default;

Physics2DWorld& Physics2DWorld::Current() { return Runtime::Current().Service<Physics2DWorld>(); }

Vector2 Physics2DWorld::gravity() const
{
    const b2Vec2 g = state_->world.GetGravity();
    return {g.x, g.y};
}

void Physics2DWorld::SetGravity(const Vector2& gravity)
{
    // One bad component refuses the whole vector.
    if (!Finite(gravity)) {
        Log::Warning("The 2D gravity must be finite; it stays as it was");
        return;
    }
    state_->world.SetGravity({gravity.x, gravity.y});
}

void Physics2DWorld::Add(Collider2D& collider)
{
    // A second Add keeps the existing id, and with it the collider's place in the processing
    // order.
    if (state_->colliderIds.count(&collider))
        return;
    const std::uint64_t id = ++state_->nextId;
    ColliderEntry& entry = state_->colliders[id];
    entry.id = id;
    entry.component = &collider;
    entry.handle = Handle<Collider2D>(&collider);
    state_->colliderIds[&collider] = id;
}

void Physics2DWorld::Remove(Collider2D& collider) { state_->RemoveCollider(&collider); }

// Colliders registered earlier on this object or below it move to the body at the next Sync, when
// OwnerOf finds it.
void Physics2DWorld::Add(Rigidbody2D& body)
{
    if (state_->bodyIds.count(&body))
        return;
    const std::uint64_t id = ++state_->nextId;
    BodyEntry& entry = state_->bodies[id];
    entry.id = id;
    entry.component = &body;
    entry.handle = Handle<Rigidbody2D>(&body);
    state_->bodyIds[&body] = id;
}

void Physics2DWorld::Remove(Rigidbody2D& body) { state_->RemoveBody(&body); }

void Physics2DWorld::Step(float deltaTime)
{
    // Written as a negated test so that NaN is rejected along with zero, negative and infinite
    // steps.
    if (!(Finite(deltaTime) && deltaTime > 0.0f))
        return;
    state_->Sync();
    state_->world.Step(deltaTime, kVelocityIterations, kPositionIterations);
    state_->WriteBack();
    std::vector<Contact2D> touching = state_->Touching();
    // Replaced before Report runs, so a touch query made from within the report sees this step's
    // pairs. The handles are copied first because Report takes the list by move.
    state_->current.clear();
    for (const Contact2D& pair : touching)
        state_->current.push_back({{pair.a.collider, pair.b.collider}, {pair.a.body, pair.b.body}});
    state_->reporter.Report(std::move(touching));
}

// A pair is stored once, so both sides are tried and the order of the arguments does not matter.
bool Physics2DWorld::IsTouching(const Collider2D& collider, const Collider2D& other) const
{
    for (const TouchingPair& pair : state_->current)
        for (int side = 0; side < 2; ++side)
            if (pair.collider[side].Get() == &collider && pair.collider[1 - side].Get() == &other)
                return true;
    return false;
}

bool Physics2DWorld::IsTouchingLayers(const Collider2D& collider, int layerMask) const
{
    for (const TouchingPair& pair : state_->current)
        for (int side = 0; side < 2; ++side) {
            // Null if the other collider was destroyed since the step; such a pair does not count.
            const Collider2D* found = pair.collider[1 - side].Get();
            if (pair.collider[side].Get() == &collider && found && OnLayers(*found, layerMask))
                return true;
        }
    return false;
}

// Matches when any of the body's colliders touches the other one, since each saved side carries
// its body.
bool Physics2DWorld::IsTouching(const Rigidbody2D& body, const Collider2D& other) const
{
    for (const TouchingPair& pair : state_->current)
        for (int side = 0; side < 2; ++side)
            if (pair.body[side].Get() == &body && pair.collider[1 - side].Get() == &other)
                return true;
    return false;
}

bool Physics2DWorld::IsTouchingLayers(const Rigidbody2D& body, int layerMask) const
{
    for (const TouchingPair& pair : state_->current)
        for (int side = 0; side < 2; ++side) {
            const Collider2D* found = pair.collider[1 - side].Get();
            if (pair.body[side].Get() == &body && found && OnLayers(*found, layerMask))
                return true;
        }
    return false;
}

// False for an unregistered body. One added since the last step has no Box2D body yet and counts
// as awake, which is how Box2D will create it.
bool Physics2DWorld::IsAwake(const Rigidbody2D& body) const
{
    const auto found = state_->bodyIds.find(&body);
    if (found == state_->bodyIds.end())
        return false;
    const b2Body* simulated = state_->bodies.at(found->second).body;
    return !simulated || simulated->IsAwake();
}

} // namespace Engine
