/*
 * Tests the read-only flags an animator reports, first as they stand on a fresh one and then after
 * changes to its avatar, its controller or its time. The tests call Advance() directly where time
 * has to pass, so no full engine frame is needed.
 */
#include "animator_fixture.h"

#include "engine/animation/avatar.h"

#include <gtest/gtest.h>

using namespace AnimatorTests;

namespace {

using AnimatorFlagsTest = AnimatorTest;

TEST_F(AnimatorFlagsTest, TheDefaultsOfAFreshAnimator)
{
    EXPECT_FALSE(animator_->hasBoundPlayables());
    EXPECT_TRUE(animator_->hasTransformHierarchy());
    EXPECT_FALSE(animator_->isOptimizable());
    EXPECT_FALSE(animator_->layersAffectMassCenter());
    EXPECT_FALSE(animator_->isHuman()) << "no avatar";
    EXPECT_TRUE(animator_->hasRootMotion()) << "Idle and Walk drive the locomotion stand-in";
}

TEST_F(AnimatorFlagsTest, HumanoidIsTheAvatarsFlag)
{
    auto* avatar = Engine::DataAsset::Create<Engine::Avatar>();
    animator_->avatar = avatar;
    EXPECT_FALSE(animator_->isHuman());
    // The flag is changed after the avatar was assigned, so the animator has to read it from the
    // avatar at each call.
    avatar->isHuman = true;
    EXPECT_TRUE(animator_->isHuman());
}

TEST_F(AnimatorFlagsTest, InitialisedOnceItHasAdvancedWithAController)
{
    EXPECT_FALSE(animator_->isInitialized()) << "bound but not yet updated";
    // Binding the controller in the fixture is not enough; the first advance completes the
    // initialisation.
    animator_->Advance(0.02f);
    EXPECT_TRUE(animator_->isInitialized());
    animator_->SetController(MakeCatController());
    EXPECT_FALSE(animator_->isInitialized()) << "a new controller starts over";

    auto* empty = Engine::SceneObject::Create("Empty")->AddComponent<Engine::Animator>();
    empty->Advance(0.02f);
    EXPECT_FALSE(empty->isInitialized()) << "no controller";
}

TEST_F(AnimatorFlagsTest, NoRootMotionWithoutAStateOnTheStandIn)
{
    auto* controller = Engine::DataAsset::Create<Engine::AnimatorController>();
    // "Still" names no locomotion parameters, unlike Idle and Walk in the fixture's controller.
    controller->layers = {{.name = "Base", .states = {{.name = "Still"}}}};
    animator_->SetController(controller);
    EXPECT_FALSE(animator_->hasRootMotion());
}

} // namespace
