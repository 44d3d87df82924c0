#include "rendering/animation/inverse_kinematic_limb.h"

#include "engine/core/scene_object.h"
#include "engine/math/math_expect.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Engine;
using Qor::Animation::InverseKinematicLimb;

namespace {

bool IsFinite(const Quaternion& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// An arm of two bones of length 1 along x from a shoulder at the origin, the elbow hint
// above it, and a target where the case puts it.
class InverseKinematicLimbTest : public TestSupport::EngineTest {
protected:
    static Transform* Bone(const std::string& name, const Vector3& position, Transform* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create(name);
        if (parent)
            object->transform()->SetParent(parent, false);
        object->transform()->SetPosition(position);
        return object->transform();
    }

    InverseKinematicLimb* Arm(const Vector3& targetPosition, float foreArm = 1.0f)
    {
        upperArm = Bone("UpperArm", Vector3::zero);
        forearm = Bone("Forearm", {1, 0, 0}, upperArm);
        wrist = Bone("Wrist", {1 + foreArm, 0, 0}, forearm);
        hint = Bone("Elbow", {0, 1, 0});
        target = Bone("Target", targetPosition);
        SceneObject* owner = SceneObject::Create("Limb");
        owner->SetActive(false);
        auto* limb = owner->AddComponent<InverseKinematicLimb>();
        limb->upperArm = upperArm;
        limb->forearm = forearm;
        limb->wrist = wrist;
        limb->elbowWeight = hint;
        limb->target = target;
        owner->SetActive(true);
        return limb;
    }

    Transform* upperArm = nullptr;
    Transform* forearm = nullptr;
    Transform* wrist = nullptr;
    Transform* hint = nullptr;
    Transform* target = nullptr;
};

// The poses of the three cases with U = F = 1: the forearm's local z angle, and the upper
// arm's turn a within look × Euler(0, −270, a).
struct PoseCase {
    const char* name;
    Vector3 target;
    float forearmAngle;
    float a;
};

class LimbPoseTest : public InverseKinematicLimbTest, public testing::WithParamInterface<PoseCase> {};

TEST_P(LimbPoseTest, BendsTheArmTowardsTheTarget)
{
    const PoseCase& c = GetParam();
    InverseKinematicLimb* limb = Arm(c.target);
    ASSERT_FLOAT_EQ(limb->upperArmLength, 1.0f);
    ASSERT_FLOAT_EQ(limb->foreArmLength, 1.0f);
    Frames(1);

    EXPECT_TRUE(IsFinite(upperArm->rotation()));
    EXPECT_TRUE(IsFinite(forearm->localRotation()));
    EXPECT_NEAR(std::remainder(forearm->localEulerAngles().z - c.forearmAngle, 360.0f), 0.0f, 0.1f);
    const Quaternion look = Quaternion::LookRotation(c.target, Vector3::up);
    EXPECT_TRUE(MathTest::SameRotation(upperArm->rotation(), look * Quaternion::Euler(0.0f, -270.0f, c.a)));
}

INSTANTIATE_TEST_SUITE_P(
    Poses, LimbPoseTest,
    testing::Values(PoseCase{"FullReach", {0, 0, 2}, 0.0f, 0.0f},
                    PoseCase{"RightAngle", {0, 0, std::sqrt(2.0f)}, 90.0f, -45.0f},
                    PoseCase{"BeyondReachStraightens", {0, 0, 3}, 0.0f, 0.0f},
                    PoseCase{"OnTheShoulderFolds", {0, 0, 0}, 180.0f, 0.0f},
                    PoseCase{"FullReachAslant", Vector3(1, 1, 1).Normalized() * 2.0f, 0.0f, 0.0f}),
    [](const auto& param) { return std::string(param.param.name); });

// With these bones and this goal, a hair inside full reach, rounding puts both asin
// arguments just outside [−1, 1]: the limb still straightens, with no NaN.
TEST_F(InverseKinematicLimbTest, RoundingAtFullReachGivesNoNaN)
{
    const float U = 0.275443316f, F = 0.853503406f;
    InverseKinematicLimb* limb = Arm({-0.459636867f, -0.346918732f, -0.971031547f});
    forearm->SetPosition({U, 0, 0});
    wrist->SetPosition({U, F, 0});
    limb->Start();
    ASSERT_EQ(limb->upperArmLength, U);
    ASSERT_EQ(limb->foreArmLength, F);
    Frames(1);
    EXPECT_TRUE(IsFinite(upperArm->rotation()));
    EXPECT_TRUE(IsFinite(forearm->localRotation()));
    EXPECT_NEAR(std::remainder(forearm->localEulerAngles().z, 360.0f), 0.0f, 0.1f);
}

// A forearm of length 0 gives nothing to bend: the limb is left alone, with one warning.
TEST_F(InverseKinematicLimbTest, AZeroBoneLengthLeavesTheLimbWithOneWarning)
{
    Arm({0, 0, 1.5f}, 0.0f);
    const Quaternion before = upperArm->rotation();
    Frames(3);
    EXPECT_EQ(upperArm->rotation(), before);
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "InverseKinematicLimb on Limb: a bone has length 0"));
}

} // namespace
