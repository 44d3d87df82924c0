/*
 * Checks which collisions a filter passes on to its subscribers, first with hand-made collisions
 * and then with a ball landing on a floor. A collision is raised if the other object's layer is in
 * the mask or if it carries the target tag; either is enough. Enter, stay and exit must all decide
 * alike.
 */
#include "rendering/physics/collision_delegate.h"

#include "engine/core/layers.h"
#include "physics_fixture.h"

using namespace Engine;
using namespace RenderingPhysicsTests;
using Qor::Physics::CollisionDelegate;

namespace {

class CollisionDelegateTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        Tags::Define("Floor");
        // A layer already named Ground is kept as it is, so the tests look its number up instead
        // of relying on 10.
        if (Layers::NameToLayer("Ground") < 0)
            Layers::SetName(10, "Ground");
    }
};

// One row sets the mask, the other object's tag and its layer, and says whether the three events
// should get through.
struct FilterCase {
    const char* name;
    enum Mask { All, None, GroundOnly } mask;
    bool tagMatches;   // the other object carries the target tag
    bool otherOnGround;
    bool raised;
};

TEST_F(CollisionDelegateTest, TheLayerTestComesFirstThenTheTag)
{
    const int ground = Layers::NameToLayer("Ground");
    // The tag can only add to what the layer lets in: GroundElsewhere is refused, and the same row
    // with a matching tag is raised.
    const FilterCase cases[] = {
        {"AllLayersWithoutTag", FilterCase::All, false, false, true},
        {"AllLayersWithTag", FilterCase::All, true, false, true},
        {"NoLayerNoTag", FilterCase::None, false, true, false},
        {"NoLayerTagMatches", FilterCase::None, true, false, true},
        {"GroundOnGround", FilterCase::GroundOnly, false, true, true},
        {"GroundElsewhere", FilterCase::GroundOnly, false, false, false},
        {"GroundElsewhereTagMatches", FilterCase::GroundOnly, true, false, true},
    };
    for (const FilterCase& c : cases) {
        SceneObject* smashed = SceneObject::Create("Smashed");
        auto* filter = smashed->AddComponent<CollisionDelegate>();
        // The mask has one bit per layer: ~0 sets them all, 0 sets none, and with Ground at layer
        // 10 the last form is 1 << 10 = 1024.
        filter->targetLayerMask = c.mask == FilterCase::All ? ~0 : c.mask == FilterCase::None ? 0 : 1 << ground;
        filter->targetTag = "Floor";
        SceneObject* other = SceneObject::Create("Other");
        other->SetLayer(c.otherOnGround ? ground : 0);
        if (c.tagMatches)
            other->SetTag("Floor");
        int raised = 0;
        filter->CollisionEnter.Add([&raised](const Collision&) { ++raised; });
        filter->CollisionStay.Add([&raised](const Collision&) { ++raised; });
        filter->CollisionExit.Add([&raised](const Collision&) { ++raised; });
        // Only the collider is filled in and the callbacks are called directly, so no physics step
        // takes part in the outcome.
        Collision collision;
        collision.collider = other->AddComponent<BoxCollider>();
        filter->OnCollisionEnter(collision);
        filter->OnCollisionStay(collision);
        filter->OnCollisionExit(collision);
        // The three handlers share one counter, so a passed row gives 3, and a filter that treated
        // one event differently would give 1 or 2.
        EXPECT_EQ(raised, c.raised ? 3 : 0) << c.name;
    }
}

TEST_F(CollisionDelegateTest, ASmashedObjectHearsTheGroundOnTheRealWorld)
{
    const int ground = Layers::NameToLayer("Ground");
    BoxCollider* floor = Box("Floor", {0, 0, 0}, {4, 1, 4});
    floor->sceneObject()->SetLayer(ground);
    SphereCollider* piece = Ball("Piece", {0, 1.2f, 0});
    Body(piece);
    auto* filter = piece->sceneObject()->AddComponent<CollisionDelegate>();
    filter->targetLayerMask = 1 << ground;
    std::vector<const Collider*> hits;
    filter->CollisionEnter.Add([&hits](const Collision& c) { hits.push_back(c.collider); });
    Steps(40);
    // The ball rests on the floor for much of the 40 steps, yet just one enter may be recorded.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front(), floor);
}

} // namespace
