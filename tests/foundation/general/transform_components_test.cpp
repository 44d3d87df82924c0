/*
 * Runs small components on real scene objects and checks their effect after whole frames. Anchor
 * tests compare a follower with a target placed elsewhere, the lock test sets a moving component
 * against the lock, and the delegate tests collect the objects passed to callbacks. SetUp builds
 * the target and the follower; each test then adds the components it needs before stepping. Since
 * components act during a step, results are read only after one.
 */
#include "foundation/general/anchor_transform.h"
#include "foundation/general/callback_components.h"
#include "foundation/general/lock_transform.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/reflection/registration.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <vector>

using namespace Engine;
using namespace Qor::General;
using ::testing::ElementsAre;

namespace GeneralTests {

// Moves its object every frame update.
class Mover : public ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    void Update() override
    {
        // The step is one unit per update, so the x position shows how many moves were left
        // standing.
        transform()->SetPosition(transform()->position() + Vector3(1, 0, 0));
        transform()->SetRotation(Quaternion::Euler(0, Time::time() * 100, 0));
    }
};

} // namespace GeneralTests

RTTR_REGISTRATION
{
    Engine::Reflection::Class<GeneralTests::Mover>("Tests.General.Mover");
}

namespace GeneralTests {
namespace {

class TransformComponentsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // The physics interval is fixed because some tests choose frame lengths relative to it.
        Time::SetFixedDeltaTime(0.02f);
        target = SceneObject::Create("Target")->transform();
        // The target is moved and turned away from the defaults, so a follower that was never
        // updated cannot match it by accident.
        target->SetPosition(Vector3(3, 4, 5));
        target->SetRotation(Quaternion::Euler(0, 90, 0));
        follower = SceneObject::Create("Follower");
    }
    // Each call adds another anchor to the same follower; it does not change one added earlier.
    AnchorTransform* Anchor(AnchorTransform::AnchorType link, AnchorTransform::UpdateType when)
    {
        auto* anchor = follower->AddComponent<AnchorTransform>();
        anchor->target = target;
        anchor->linkType = link;
        anchor->updateType = when;
        return anchor;
    }
    // Compares positions only; tests that care about rotation check it themselves.
    bool Follows() const { return follower->transform()->position() == target->position(); }

    Transform* target = nullptr;
    SceneObject* follower = nullptr;
};

using Link = AnchorTransform::AnchorType;
using When = AnchorTransform::UpdateType;

TEST_F(TransformComponentsTest, AnAnchorWithPositionOnlyLeavesTheRotationFree)
{
    Anchor(Link::Position, When::Update);
    // This rotation differs from the target's, so a copied rotation would be noticed.
    follower->transform()->SetRotation(Quaternion::Euler(10, 0, 0));
    Step();
    EXPECT_TRUE(Follows());
    EXPECT_FALSE(follower->transform()->rotation() == target->rotation());

    // The position anchor from above stays in place, and the new one adds the rotation.
    Anchor(Link::Position | Link::Rotation, When::LateUpdate);
    Step();
    EXPECT_TRUE(follower->transform()->rotation() == target->rotation());
}

TEST_F(TransformComponentsTest, APhysicsStepAnchorWaitsForAPhysicsStep)
{
    Anchor(Link::Position, When::FixedUpdate);
    Step(0.01f); // no physics step yet
    EXPECT_FALSE(Follows());
    // The two frames together make 0.01 + 0.01 = 0.02 s, one full physics interval.
    Step(0.01f);
    EXPECT_TRUE(Follows());
}

TEST_F(TransformComponentsTest, OutsidePlayModeAnAnchorFollowsOnEveryFrameUpdate)
{
    ScopedPlayMode editing(false, true);
    Anchor(Link::Position, When::LateUpdate);
    Step(0.01f);
    EXPECT_TRUE(Follows());
}

TEST_F(TransformComponentsTest, AnAnchorWithoutATargetDoesNothing)
{
    auto* anchor = Anchor(Link::Position | Link::Rotation, When::Update);
    anchor->target = nullptr;
    for (When when : {When::Update, When::FixedUpdate, When::LateUpdate}) {
        anchor->updateType = when;
        // A frame of 0.05 s is longer than two physics intervals, so the FixedUpdate case really
        // gets its turn.
        Step(0.05f);
    }
    Object::DestroyImmediate(target->sceneObject());
    anchor->updateType = When::Update;
    Step();
    // The follower was never placed, so any write by the anchor would have moved it away from the
    // origin.
    EXPECT_EQ(follower->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(TransformComponentsTest, ALockPutsTheObjectBackAtItsStartBeforeTheFrameIsDrawn)
{
    follower->transform()->SetPosition(Vector3(1, 2, 3));
    follower->AddComponent<Mover>();
    auto* lock = follower->AddComponent<LockTransform>();
    lock->lockPosition = true;
    lock->lockRotation = true;
    // Mover adds 1 to x and sets a new rotation in each frame; without the lock x would be 4 after
    // three frames.
    Frames(3);
    EXPECT_EQ(follower->transform()->position(), Vector3(1, 2, 3));
    EXPECT_TRUE(follower->transform()->rotation() == Quaternion::identity);

    // The start placement is taken once: switching the lock off and on keeps it.
    lock->SetEnabled(false);
    // With the lock off, this frame moves x from 1 to 2. If enabling took a new start placement,
    // the final check would not find 1 again.
    Step();
    lock->SetEnabled(true);
    Step();
    EXPECT_EQ(follower->transform()->position(), Vector3(1, 2, 3));

    lock->lockPosition = false;
    lock->lockRotation = false;
    Step();
    // The lock is still enabled but both of its switches are off, so one move from x = 1 to 2
    // remains.
    EXPECT_EQ(follower->transform()->position(), Vector3(2, 2, 3));
}

TEST_F(TransformComponentsTest, TheEnableDelegateReportsEnablingAndDisabling)
{
    // The object is inactive while the delegate is added, so no enabling can be reported before
    // the callback is attached.
    follower->SetActive(false);
    auto* delegate = follower->AddComponent<OnEnableDelegate>();
    std::vector<SceneObject*> enabled;
    delegate->OnEnabled.Add([&](SceneObject* o) { enabled.push_back(o); });
    follower->SetActive(true);
    // No OnDisabled callback exists yet, so this switch must pass without a report and leaves the
    // list of disabled objects empty.
    follower->SetActive(false);
    EXPECT_THAT(enabled, ElementsAre(follower));

    std::vector<SceneObject*> disabled;
    delegate->OnDisabled.Add([&](SceneObject* o) { disabled.push_back(o); });
    follower->SetActive(true);
    // Disabling just the component is reported like deactivating the whole object.
    delegate->SetEnabled(false);
    EXPECT_THAT(disabled, ElementsAre(follower));
    EXPECT_EQ(enabled.size(), 2u);
}

TEST_F(TransformComponentsTest, TheDestroyDelegateReportsTheObjectAndIsSilentWithoutCallbacks)
{
    std::vector<SceneObject*> destroyed;
    follower->AddComponent<OnDestroyDelegate>()->OnDestroyed.Add([&](SceneObject* o) { destroyed.push_back(o); });
    SceneObject* quiet = SceneObject::Create("Quiet");
    quiet->AddComponent<OnDestroyDelegate>();
    Object::Destroy(follower);
    Object::Destroy(quiet);
    Step();
    // Only addresses are compared, so the destroyed object is not accessed. The second object has
    // no callback and must add nothing to the list or the log.
    EXPECT_THAT(destroyed, ElementsAre(follower));
    EXPECT_TRUE(log_.Messages().empty());
}

} // namespace
} // namespace GeneralTests
