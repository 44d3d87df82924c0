/*
 * Tests what an animator does to its object beyond playing states: root motion goes to the
 * transform or to a script component that takes it, layers that ask for it get an IK pass, and
 * target matching shifts the root when its window ends. The script components act as probes that
 * record their callbacks, and the tests compare those records with the transform and the
 * animator's getters. The fixture's controller reads "Forward" as speed and "Angle" as turning
 * rate. A default frame lasts 1/60 s, so 60 frames make one second.
 */
#include "animator_fixture.h"

#include "engine/math/mathf.h"
#include "engine/reflection/registration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace AnimationPhaseTests {

// Takes the object's root motion: counts it, adds it up, moves nothing.
class Walker : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    int moves = 0;
    Vector3 travelled = Vector3::zero;
    // Having this override redirects root motion here for as long as the component is enabled.
    // deltaPosition() covers one frame, so the sum over the calls is the whole distance.
    void OnAnimatorMove() override
    {
        ++moves;
        travelled += sceneObject()->GetComponent<Animator>()->deltaPosition();
    }
};

// Takes it through its base's override.
class TrainedWalker : public Walker {
    RTTR_ENABLE(Walker)
};

// Sets IK goals in the passes it hears and notes the passes in order.
class Rider : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    std::vector<std::string> heard;
    void OnAnimatorMove() override { heard.push_back("Move"); }
    void OnAnimatorIK(int layer) override
    {
        heard.push_back("IK " + std::to_string(layer));
        auto* animator = sceneObject()->GetComponent<Animator>();
        // The layer index goes into z, so the stored goal tells which pass wrote it last.
        animator->SetIKPosition(AvatarIKGoal::LeftHand, Vector3(1.0f, 2.0f, static_cast<float>(layer)));
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.75f);
        animator->SetLookAtPosition(Vector3(0.0f, 1.0f, 4.0f));
        animator->SetLookAtWeight(0.5f);
    }
};

class AnimationPhaseTest : public AnimatorTests::AnimatorTest {
protected:
    // One unit per second forward while turning a quarter circle per second. The values take
    // effect in the frames run afterwards.
    void Walk()
    {
        animator_->SetFloat("Forward", 1.0f);
        animator_->SetFloat("Angle", Mathf::PI / 2.0f);
    }
};

TEST_F(AnimationPhaseTest, ForwardAndAngleMoveTheTransformOnlyWithApplyRootMotion)
{
    Walk();
    Frames(60);
    EXPECT_EQ(cat_->transform()->position(), Vector3::zero) << "root motion is not applied by default";
    EXPECT_NEAR(animator_->deltaPosition().Magnitude(), 1.0f / 60.0f, 1e-5f) << "but still computed";

    animator_->applyRootMotion = true;
    // The arc is measured from a heading of +z, so the rotation is put back before motion is
    // applied.
    cat_->transform()->SetRotation(Quaternion::identity);
    Frames(60);
    // A quarter circle of radius Forward / Angle, turning from +z to +x.
    const float radius = 2.0f / Mathf::PI;
    const Vector3 at = cat_->transform()->position();
    EXPECT_NEAR(at.x, radius, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-5f);
    EXPECT_NEAR(at.z, radius, 1e-3f);
    EXPECT_NEAR(cat_->transform()->eulerAngles().y, 90.0f, 0.05f);
    EXPECT_EQ(animator_->rootPosition(), at);
    EXPECT_NEAR(animator_->velocity().Magnitude(), 1.0f, 1e-3f);

    animator_->SetFloat("Forward", 0.0f);
    animator_->SetFloat("Angle", 0.0f);
    // This step also begins the fade from Walk back to Idle, which must add no motion of its own,
    // hence the exact comparison.
    Step();
    EXPECT_EQ(cat_->transform()->position(), at) << "standing still";
}

TEST_F(AnimationPhaseTest, AComponentThatTakesRootMotionGetsItInPlaceOfTheTransform)
{
    auto* walker = cat_->AddComponent<Walker>();
    animator_->applyRootMotion = true;
    animator_->SetFloat("Forward", 2.0f);
    // 30 frames are 0.5 s, and at speed 2 that is 1 unit along z, since "Angle" keeps its default
    // of 0.
    Frames(30);
    EXPECT_EQ(walker->moves, 30);
    EXPECT_NEAR(walker->travelled.z, 1.0f, 1e-4f);
    EXPECT_EQ(cat_->transform()->position(), Vector3::zero) << "the taker moves the object, not the animator";

    walker->SetEnabled(false);
    Frames(30);
    EXPECT_EQ(walker->moves, 30);
    EXPECT_NEAR(cat_->transform()->position().z, 1.0f, 1e-4f) << "a disabled taker takes nothing";

    // The disabled Walker stays on the object, so the animator has to find the enabled taker
    // beside it. The transform keeps the z of 1 from the stage before; it would reach 2 if motion
    // were still applied to it.
    auto* trained = cat_->AddComponent<TrainedWalker>();
    Frames(30);
    EXPECT_EQ(trained->moves, 30) << "an override inherited from a base counts";
    EXPECT_NEAR(cat_->transform()->position().z, 1.0f, 1e-4f);
}

TEST_F(AnimationPhaseTest, RootMotionThenAnIKPassPerAskingLayerWhereGoalsAreTaken)
{
    AnimatorController* controller = AnimatorTests::MakeCatController();
    // The Head layer asks for a pass already, so with this flag both layers get one in each frame,
    // in layer order and after the move. The flag is set before the controller is bound.
    controller->layers[0].ikPass = true;
    animator_->SetController(controller);
    auto* rider = cat_->AddComponent<Rider>();
    Step();
    Step();
    EXPECT_THAT(rider->heard, ElementsAre("Move", "IK 0", "IK 1", "Move", "IK 0", "IK 1"));
    EXPECT_EQ(animator_->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1.0f, 2.0f, 1.0f)) << "the last pass's";
    EXPECT_FLOAT_EQ(animator_->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.75f);
    EXPECT_EQ(animator_->lookAt().position, Vector3(0.0f, 1.0f, 4.0f));
    EXPECT_FLOAT_EQ(animator_->lookAt().weight, 0.5f);
    EXPECT_EQ(log_.Count(LogType::Warning), 0);
    EXPECT_FALSE(animator_->inIKPass());

    // Outside a pass the setters change nothing.
    animator_->SetIKPosition(AvatarIKGoal::LeftHand, Vector3(9.0f, 9.0f, 9.0f));
    animator_->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.0f);
    animator_->SetIKRotation(AvatarIKGoal::RightFoot, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    animator_->SetLookAtWeight(1.0f);
    EXPECT_EQ(animator_->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1.0f, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(animator_->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.75f);
    EXPECT_EQ(animator_->GetIKRotation(AvatarIKGoal::RightFoot), Quaternion::identity);
    EXPECT_FLOAT_EQ(animator_->lookAt().weight, 0.5f);
    EXPECT_EQ(log_.Count(LogType::Warning), 4);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "SetIKPosition is taken only inside an IK pass"));
}

TEST_F(AnimationPhaseTest, TargetMatchingMovesTheRootByItsWeightsWhenItCompletes)
{
    cat_->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    // The weights are per axis, then one for rotation. From (0, 1, 0) to the target (3, 9, 5), x
    // and z go all the way and y moves by (9 - 1) * 0 = 0, which leaves (3, 1, 5).
    const MatchTargetWeightMask mask{Vector3(1.0f, 0.0f, 1.0f), 1.0f};
    animator_->MatchTarget(Vector3(3.0f, 9.0f, 5.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f), AvatarTarget::Root, mask,
                           0.0f, 0.5f);
    EXPECT_TRUE(animator_->isMatchingTarget());
    // 59 frames bring Idle to 59 / 120, about 0.492, and two more to about 0.508. Stopping on
    // either side of 0.5 keeps rounding out of the result.
    Frames(59); // Idle is 2 s long: 0.5 comes at 1 s
    EXPECT_TRUE(animator_->isMatchingTarget());
    EXPECT_EQ(cat_->transform()->position(), Vector3(0.0f, 1.0f, 0.0f));
    Frames(2);
    EXPECT_FALSE(animator_->isMatchingTarget());
    EXPECT_EQ(cat_->transform()->position(), Vector3(3.0f, 1.0f, 5.0f)) << "y has no weight";
    EXPECT_NEAR(cat_->transform()->eulerAngles().y, 90.0f, 1e-3f);

    // The window ends at 5.0, five loops of Idle away, and no frame runs in between, so the
    // interruption alone decides the outcome.
    animator_->MatchTarget(Vector3::zero, Quaternion::identity, AvatarTarget::Root, mask, 0.0f, 5.0f);
    animator_->InterruptMatchTarget(false);
    EXPECT_FALSE(animator_->isMatchingTarget());
    EXPECT_EQ(cat_->transform()->position(), Vector3(3.0f, 1.0f, 5.0f)) << "interrupted without completing";
    animator_->MatchTarget(Vector3::zero, Quaternion::identity, AvatarTarget::Root, mask, 0.0f, 5.0f);
    // Completing early still applies the mask: x and z go to 0 while y stays at 1.
    animator_->InterruptMatchTarget(true);
    EXPECT_EQ(cat_->transform()->position(), Vector3(0.0f, 1.0f, 0.0f)) << "completed at once";
}

// A graph repeats its request every frame: the match completes once, so partial weights
// do not creep on toward the target afterwards.
TEST_F(AnimationPhaseTest, TargetMatchingAskedEveryFrameCompletesOnce)
{
    // Half the way from 0 to 4 is 2. A second completion would add half of the rest and give 3, so
    // the exact 2 at the end proves that there was one.
    const MatchTargetWeightMask half{Vector3(0.5f, 0.0f, 0.0f), 0.0f};
    // The window ends around frame 60, so about 30 requests come after the match has completed.
    for (int frame = 0; frame < 90; ++frame) {
        animator_->MatchTarget(Vector3(4.0f, 0.0f, 0.0f), Quaternion::identity, AvatarTarget::Root, half, 0.0f, 0.5f);
        Frames(1);
    }
    EXPECT_FALSE(animator_->isMatchingTarget());
    EXPECT_EQ(cat_->transform()->position(), Vector3(2.0f, 0.0f, 0.0f));
}

} // namespace AnimationPhaseTests

// RTTR runs this block during static initialisation, so the component types are registered before
// a test adds them.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace AnimationPhaseTests;
    Class<Walker>("AnimationPhaseTests.Walker");
    Class<TrainedWalker>("AnimationPhaseTests.TrainedWalker");
    Class<Rider>("AnimationPhaseTests.Rider");
}
