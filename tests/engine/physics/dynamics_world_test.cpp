#include "engine/physics/dynamics_world.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Engine;

namespace {

constexpr float kStep = 0.02f; // the runtime's fixed delta
constexpr float kTolerance = 1e-3f;
const Vector3 kDown{0, -1, 0};

BoxCollider* Box(const std::string& name, const Vector3& position, SceneObject* parent = nullptr)
{
    SceneObject* object = SceneObject::Create(name);
    if (parent)
        object->SetParent(parent, false);
    object->transform()->SetPosition(position);
    return object->AddComponent<BoxCollider>();
}

Rigidbody* Crate()
{
    BoxCollider* box = Box("Crate", {0, 2, 0});
    return box->sceneObject()->AddComponent<Rigidbody>();
}

Rigidbody* BareBody()
{
    SceneObject* object = SceneObject::Create("Body");
    object->transform()->SetPosition({0, 2, 0});
    return object->AddComponent<Rigidbody>();
}

// Brings the world up to date, as any query does.
void Query() { Physics::CheckSphere({100, 100, 100}, 0.1f); }

// The world as a query last saw it, then changed in a way that moves no transform of the
// collider itself, or that only its body or a parent knows of: the world must still see it.
using DynamicsWorldChangeTest = TestSupport::EngineTest;

struct QueryCase {
    const char* name;
    // Builds the scene; returns the collider the ray must meet after the change.
    std::function<BoxCollider*()> build;
    std::function<void(BoxCollider&)> change;
    Vector3 from; // the ray goes straight down from here
    float top;    // where it meets the collider
};

class DynamicsWorldQueryTest : public DynamicsWorldChangeTest, public testing::WithParamInterface<QueryCase> {};

TEST_P(DynamicsWorldQueryTest, AQuerySeesTheChange)
{
    const QueryCase& c = GetParam();
    BoxCollider* box = c.build();
    Query();
    c.change(*box);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(c.from, kDown), hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.y, c.top, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DynamicsWorldQueryTest,
    testing::Values(
        QueryCase{"AParentMoves",
                  [] { return Box("Box", {0, 0, 0}, SceneObject::Create("Parent")); },
                  [](BoxCollider& box) { box.transform()->parent()->SetPosition({5, 0, 0}); }, {5, 10, 0}, 0.5f},
        QueryCase{"AGrandparentScales",
                  [] {
                      SceneObject* parent = SceneObject::Create("Parent");
                      parent->SetParent(SceneObject::Create("Grandparent"), false);
                      return Box("Box", {0, 0, 0}, parent);
                  },
                  [](BoxCollider& box) { box.transform()->root()->SetLocalScale({1, 4, 1}); }, {0, 10, 0}, 2.0f},
        QueryCase{"ItMovesUnderAnotherParentKeepingItsPlace",
                  [] { return Box("Box", {0, 0, 0}); },
                  [](BoxCollider& box) {
                      SceneObject* shelf = SceneObject::Create("Shelf");
                      shelf->transform()->SetPosition({0, 3, 0});
                      box.sceneObject()->SetParent(shelf, true);
                      shelf->transform()->SetPosition({0, 6, 0});
                  },
                  {0, 10, 0}, 3.5f},
        // Bullet boxes only the bodies that are awake: one sent to sleep where code moved it
        // is boxed by the world.
        QueryCase{"ItsBodyIsMovedAndSentToSleep",
                  [] {
                      BoxCollider* box = Box("Crate", {0, 0, 0});
                      box->sceneObject()->AddComponent<Rigidbody>()->useGravity = false;
                      return box;
                  },
                  [](BoxCollider& box) {
                      box.transform()->SetPosition({5, 0, 0});
                      box.sceneObject()->GetComponent<Rigidbody>()->Sleep();
                  },
                  {5, 10, 0}, 0.5f}),
    [](const auto& param) { return std::string(param.param.name); });

// What falls from y 2 onto the floor, and the change to make once the world has seen it.
struct Arranged {
    Rigidbody* body;
    std::function<void()> change;
};

struct SimulationCase {
    const char* name;
    std::function<Arranged(BoxCollider& floor)> arrange;
    bool rests; // on the floor at y 0.5; otherwise it falls through
};

class DynamicsWorldSimulationTest : public DynamicsWorldChangeTest,
                                    public testing::WithParamInterface<SimulationCase> {};

TEST_P(DynamicsWorldSimulationTest, TheSimulationSeesTheChange)
{
    const SimulationCase& c = GetParam();
    BoxCollider* floor = Box("Floor", {0, -0.5f, 0});
    floor->size = {20, 1, 20};
    const Arranged arranged = c.arrange(*floor);
    Query();
    arranged.change();
    Frames(100, kStep);
    const float y = arranged.body->transform()->position().y;
    if (c.rests)
        EXPECT_NEAR(y, 0.5f, 0.05f);
    else
        EXPECT_LT(y, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DynamicsWorldSimulationTest,
    testing::Values(
        SimulationCase{"TheFloorTurnsTrigger",
                       [](BoxCollider& floor) {
                           return Arranged{Crate(), [&floor] { floor.isTrigger = true; }};
                       },
                       false},
        SimulationCase{"ABodyTurnsDynamic",
                       [](BoxCollider&) {
                           Rigidbody* body = Crate();
                           body->isKinematic = true;
                           return Arranged{body, [body] { body->isKinematic = false; }};
                       },
                       true},
        // A static collider that becomes a body's child keeping its place joins the body.
        SimulationCase{"AColliderJoinsTheBody",
                       [](BoxCollider&) {
                           BoxCollider* lid = Box("Lid", {0, 2, 0});
                           Rigidbody* body = BareBody();
                           return Arranged{body, [lid, body] { lid->sceneObject()->SetParent(body->sceneObject(), true); }};
                       },
                       true},
        // The pair is kept on the Bullet object that replaces the crate's when it changes size.
        SimulationCase{"AnIgnoredPairsColliderIsResized",
                       [](BoxCollider& floor) {
                           Rigidbody* body = Crate();
                           auto* box = body->sceneObject()->GetComponent<BoxCollider>();
                           Physics::IgnoreCollision(box, &floor);
                           return Arranged{body, [box] { box->size = {1.2f, 1, 1.2f}; }};
                       },
                       false},
        SimulationCase{"AnIgnoredPairsBodyTurnsDynamic",
                       [](BoxCollider& floor) {
                           Rigidbody* body = Crate();
                           body->isKinematic = true;
                           Physics::IgnoreCollision(body->sceneObject()->GetComponent<BoxCollider>(), &floor);
                           return Arranged{body, [body] { body->isKinematic = false; }};
                       },
                       false}),
    [](const auto& param) { return std::string(param.param.name); });

// A disabled body stops the search for the collider's body; when it is destroyed (which
// tells the world nothing, as it is already out) the body above takes the collider, and its
// inertia is the collider's.
TEST_F(DynamicsWorldChangeTest, TheBodyAboveTakesTheColliderWhenTheDisabledBodyBetweenIsDestroyed)
{
    Rigidbody* body = BareBody();
    body->useGravity = false;
    SceneObject* middle = SceneObject::Create("Middle");
    middle->SetParent(body->sceneObject(), false);
    auto* between = middle->AddComponent<Rigidbody>();
    between->SetEnabled(false);
    Box("Box", {0, 2, 0}, middle);
    Rigidbody* reference = Crate();
    reference->useGravity = false;
    reference->transform()->SetPosition({5, 2, 0});
    Query();

    Object::DestroyImmediate(between);
    body->AddTorque({0, 1, 0}, ForceMode::Impulse);
    reference->AddTorque({0, 1, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body->angularVelocity.y, reference->angularVelocity.y, kTolerance);
}

} // namespace
