/*
 * Drives a cat's agent together with its animation and its box: sleeping and waking, switching
 * actions, changing state, and going home on foot or by warp. The tests call the agent and read
 * the outcome from its state and from the animation's bools and trigger counts. In the plain
 * fixtures the cats have no navigation agent, so waking calls back inside the call.
 * CatEnterBoxTest puts them on a navigation floor, where a walk takes frames and its result has to
 * be waited for. Wherever a cat gets an animation component, it is added before the agent.
 */
#include "game/world/cat_agent.h"
#include "game/world/cat_animation.h"
#include "game/world/cat_basket.h"
#include "game/world/cat_box.h"

#include "engine/animation/animator_fixture.h"
#include "engine/core/scene_object.h"
#include "engine/navigation/navigation_fixture.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Mewsly;
using Engine::Vector3;

// One cat with neither a box nor a navigation agent. The journal records wake callbacks in the
// order they run, so a missing or repeated one shows up.
class CatSleepTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Cat");
        animation = object->AddComponent<CatAnimation>();
        cat = object->AddComponent<CatAgent>();
    }

    CatAgent* cat = nullptr;
    CatAnimation* animation = nullptr;
    std::vector<std::string> journal;
};

TEST_F(CatSleepTest, ACatSleepsUntilWokenAndThenCallsBackOnce)
{
    EXPECT_EQ(cat->Animation(), animation);
    EXPECT_FALSE(cat->IsSleeping());
    cat->StartSleepRoutine();
    // Sleep has to last over several frames with nothing else keeping it up.
    Frames(3);
    EXPECT_TRUE(cat->IsSleeping());
    EXPECT_TRUE(animation->GetBool("Sleep"));
    // With no basket entrance to walk to, the callback runs before StopSleeping returns: the
    // journal is checked below without a frame in between.
    cat->StopSleeping([this] { journal.push_back("awake"); });
    EXPECT_FALSE(cat->IsSleeping());
    EXPECT_FALSE(animation->GetBool("Sleep"));
    EXPECT_EQ(journal, (std::vector<std::string>{"awake"}));
    // An awake cat still walks back and calls back.
    cat->StopSleeping([this] { journal.push_back("again"); });
    // Exactly two entries: the first callback is dropped once it has run, or "awake" would appear
    // again here.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake", "again"}));
}

TEST_F(CatSleepTest, TheEnergyBarFiresItsTriggerEachTime)
{
    EXPECT_EQ(animation->TriggerCount("EatEnergyBar"), 0);
    // Both calls fall in the same frame and still count as two, so the count is a running total
    // and not an on/off flag.
    cat->Animation()->EatEnergyBar();
    cat->Animation()->EatEnergyBar();
    EXPECT_EQ(animation->TriggerCount("EatEnergyBar"), 2);
}

TEST_F(CatSleepTest, ACatWithoutAnAnimationComponentStillSleepsAndWakes)
{
    // Without the component Animation() is null, so falling asleep and waking may not depend on
    // it.
    auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<CatAgent>();
    EXPECT_EQ(bare->Animation(), nullptr);
    bare->StartSleepRoutine();
    EXPECT_TRUE(bare->IsSleeping());
    bool woke = false;
    bare->StopSleeping([&] { woke = true; });
    EXPECT_TRUE(woke);
}

class CatBoxRemoveCatTest : public TestSupport::EngineTest {
protected:
    // The saver is static and so shared by every box. It is cleared after each test because the
    // lambda set below refers to a local counter that is gone by then.
    void TearDown() override { CatBox::SetLocalDataSaver(nullptr); }
};

TEST_F(CatBoxRemoveCatTest, LettingTheResidentGoRedrawsTheBoardCleansTheLitterAndSaves)
{
    int saves = 0;
    CatBox::SetLocalDataSaver([&] { ++saves; });
    auto* box = Engine::SceneObject::Create("Box")->AddComponent<CatBox>();
    box->blackboard = Engine::SceneObject::Create("Board");
    auto* cat = Engine::SceneObject::Create("Cat")->AddComponent<CatAgent>();
    box->SetCat(cat);
    box->SetCurrentLitterBoxState(LitterBoxState::Dirty);
    // One save for SetCat and the litter change together. Everything after this point, RemoveCat
    // included, may add only one more to reach 2.
    EXPECT_EQ(saves, 1);
    box->UpdateBlackBoard();
    // The board shows while the box has a cat and goes off once it is redrawn without one.
    EXPECT_TRUE(box->blackboard->activeSelf());
    // The cat's object is destroyed before RemoveCat runs, so the removal must cope with a
    // resident that no longer exists.
    Engine::Object::DestroyImmediate(cat->sceneObject());
    box->RemoveCat();
    EXPECT_EQ(box->CurrentLitterBoxState(), LitterBoxState::Clean);
    EXPECT_FALSE(box->blackboard->activeSelf());
    EXPECT_EQ(saves, 2);
}

class CatActionTest : public TestSupport::EngineTest {
protected:
    // Agent and animation of the same object, so that a test can drive the one and read the other.
    struct Cat {
        CatAgent* agent;
        CatAnimation* animation;
    };
    // Each call makes a new cat, so a loop's next case starts with no action, trigger count or
    // pose left from the one before.
    static Cat MakeCat()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Cat");
        // Created in a statement of its own: the agent comes first in the braces below and would
        // otherwise be added before the animation.
        auto* animation = object->AddComponent<CatAnimation>();
        return {object->AddComponent<CatAgent>(), animation};
    }
};

// An action with the animation parameter that shows it. With oneShot true the parameter is a
// trigger that is counted; with false it is a bool that stays on until the action ends.
struct ActionCase {
    CatActionType action;
    const char* parameter;
    bool oneShot;
};

TEST_F(CatActionTest, AnEnabledActionBecomesCurrentAndShowsItsPoseOrOneShot)
{
    // The parameters are matched as plain strings and follow no single pattern: Lay_Back has an
    // underscore, GroomingLeft has none, and Eat is shown by Feeding.
    const ActionCase cases[] = {
        {CatActionType::Sit, "Sit", false},
        {CatActionType::LayBack, "Lay_Back", false},
        {CatActionType::LayBelly, "Lay_Belly", false},
        {CatActionType::LaySide, "Lay_Side", false},
        {CatActionType::Eat, "Feeding", false},
        {CatActionType::Drink, "Drinking", false},
        {CatActionType::StretchYawn, "Stretch_Yawn", true},
        {CatActionType::ShakeLegs, "Shake_Legs", true},
        {CatActionType::ShakeBody, "Shake_Body", true},
        {CatActionType::ScareJump, "Scare_Jump", true},
        {CatActionType::ScareJump2, "Scare_Jump2", true},
        {CatActionType::GroomingLeft, "GroomingLeft", true},
        {CatActionType::GroomingRight, "GroomingRight", true},
        {CatActionType::GroomingPrivate, "GroomingPrivate", true},
        {CatActionType::GroomingExtra, "GroomingExtra", true},
    };
    for (const ActionCase& c : cases) {
        const Cat cat = MakeCat();
        // A previous action, switched off by the next one.
        ASSERT_TRUE(cat.agent->EnableAction(CatActionType::LaySide, true));
        // In the LaySide row this enables the action that is already current, which must be
        // accepted as well.
        EXPECT_TRUE(cat.agent->EnableAction(c.action, true)) << c.parameter;
        EXPECT_EQ(cat.agent->CurrentAction(), c.action) << c.parameter;
        // StretchYawn passes with a trigger count of exactly 1, Sit with its bool on.
        const bool shown = c.oneShot ? cat.animation->TriggerCount(c.parameter) == 1 : cat.animation->GetBool(c.parameter);
        EXPECT_TRUE(shown) << c.parameter;
        // Only the LaySide row may still have this pose on; in every other row the new action has
        // replaced it.
        EXPECT_EQ(cat.animation->GetBool("Lay_Side"), c.action == CatActionType::LaySide) << c.parameter;

        EXPECT_TRUE(cat.agent->EnableAction(c.action, false)) << c.parameter;
        EXPECT_EQ(cat.agent->CurrentAction(), CatActionType::None) << c.parameter;
        // A one-shot has no bool to go off, so its row passes here without reading one.
        EXPECT_TRUE(c.oneShot || !cat.animation->GetBool(c.parameter)) << c.parameter << ": a pose goes off";
    }
}

TEST_F(CatActionTest, DuringAMealOnlyEatingAndDrinkingAreTaken)
{
    for (const CatActionType meal : {CatActionType::Eat, CatActionType::Drink}) {
        const Cat cat = MakeCat();
        ASSERT_TRUE(cat.agent->EnableAction(meal, true));
        // The refusal comes after the running action has been switched off, so the refused Sit
        // still costs the meal its pose and its place as current action.
        EXPECT_FALSE(cat.agent->EnableAction(CatActionType::Sit, true));
        EXPECT_EQ(cat.agent->CurrentAction(), CatActionType::None) << "the meal's pose is off all the same";
        EXPECT_FALSE(cat.animation->GetBool("Sit"));
        EXPECT_FALSE(cat.animation->IsEating() || cat.animation->IsDrinking());
        // The current action is None by now and sleep is refused all the same: the meal is
        // remembered apart from the current action, until it is switched off itself.
        EXPECT_FALSE(cat.agent->EnableAction(CatActionType::Sleep, true));
        EXPECT_FALSE(cat.agent->IsSleeping());

        // The same meal can be taken up again without ending it first. Switching it off is what
        // lets Sit through afterwards.
        EXPECT_TRUE(cat.agent->EnableAction(meal, true));
        EXPECT_EQ(cat.agent->CurrentAction(), meal);
        EXPECT_TRUE(cat.agent->EnableAction(meal, false));
        EXPECT_TRUE(cat.agent->EnableAction(CatActionType::Sit, true)) << "the meal is over";
        EXPECT_TRUE(cat.animation->GetBool("Sit"));
    }
}

TEST_F(CatActionTest, EnablingSleepTwiceStartsOneSleepAndLeavesNoCurrentAction)
{
    const Cat cat = MakeCat();
    ASSERT_TRUE(cat.agent->EnableAction(CatActionType::Sit, true));
    // Sleep takes Sit's pose off but does not become the current action; it shows in IsSleeping
    // instead.
    EXPECT_TRUE(cat.agent->EnableAction(CatActionType::Sleep, true));
    EXPECT_TRUE(cat.agent->EnableAction(CatActionType::Sleep, true));
    EXPECT_TRUE(cat.agent->IsSleeping());
    EXPECT_TRUE(cat.animation->GetBool("Sleep"));
    EXPECT_FALSE(cat.animation->GetBool("Sit"));
    EXPECT_EQ(cat.agent->CurrentAction(), CatActionType::None);
    // A null callback is allowed. If the two enables had been counted, one stop would leave the
    // cat asleep.
    cat.agent->StopSleeping(nullptr);
    EXPECT_FALSE(cat.agent->IsSleeping()) << "one stop ends the one sleep";
}

TEST_F(CatActionTest, AStateChangeForgetsTheClosestCatUnlessTheCatSleeps)
{
    const Cat cat = MakeCat();
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    cat.agent->SetState(CatState::Wander);
    cat.agent->SetClosestCat(other);
    cat.agent->SetState(CatState::Wander);
    EXPECT_EQ(cat.agent->ClosestCat(), other) << "the same state is no change";
    cat.agent->SetState(CatState::EnterCatBox);
    EXPECT_EQ(cat.agent->ClosestCat(), nullptr);
    EXPECT_EQ(cat.agent->CurrentCatState(), CatState::EnterCatBox);

    cat.agent->SetClosestCat(other);
    cat.agent->StartSleepRoutine();
    // A sleeping cat refuses the change as a whole: it keeps both its state and its closest cat.
    cat.agent->SetState(CatState::Wander);
    EXPECT_EQ(cat.agent->CurrentCatState(), CatState::EnterCatBox);
    EXPECT_EQ(cat.agent->ClosestCat(), other);
}

TEST_F(CatActionTest, TheAnimationsParametersReachTheCatsAnimator)
{
    const Cat cat = MakeCat();
    // The animator is added after the animation component, which therefore cannot count on having
    // found one when it was itself added.
    auto* animator = cat.agent->sceneObject()->AddComponent<Engine::Animator>();
    animator->SetController(AnimatorTests::MakeCatController());
    cat.animation->SetSleeping(true);
    EXPECT_TRUE(animator->GetBool("Sleep"));
    EXPECT_TRUE(cat.animation->GetBool("Sleep"));
}

// A cat on the navigation fixture's floor with its box at (4, 0, 4), whose default pose
// stands at (3, 0, 3).
class CatEnterBoxTest : public NavigationTests::NavigationTest {
protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        Engine::SceneObject* boxObject = Engine::SceneObject::Create("Box");
        boxObject->transform()->SetPosition(boxAt);
        box = boxObject->AddComponent<CatBox>();
        box->id = 1;
        Engine::SceneObject* pose = Engine::SceneObject::Create("DefaultPose");
        pose->transform()->SetPosition(defaultAt);
        // The pose is about 1.41 from the box, far enough for the checks below to tell a cat at
        // the one from a cat at the other.
        box->defaultCatPosition = pose->transform();
    }

    // Makes a cat that can really walk. The agent is added last, when the navigation agent,
    // animator and animation are already on the object, and the cat then becomes the box's
    // resident in place of any earlier one.
    CatAgent* Cat(const Vector3& at)
    {
        Engine::NavMeshAgent* navigation = Agent(at, "Cat");
        navigation->stoppingDistance = 0.2f;
        Engine::SceneObject* object = navigation->sceneObject();
        object->AddComponent<Engine::Animator>()->SetController(AnimatorTests::MakeCatController());
        object->AddComponent<CatAnimation>();
        auto* cat = object->AddComponent<CatAgent>();
        box->SetCat(cat);
        return cat;
    }

    const Vector3 boxAt{4, 0, 4};
    const Vector3 defaultAt{3, 0, 3};
    CatBox* box = nullptr;
};

TEST_F(CatEnterBoxTest, AWarpPlacesACatFarFromItsBoxAtTheDefaultPoseFirst)
{
    // placed says where the cat must stand straight after the call: at the default pose if true,
    // at its starting point if false.
    struct Case {
        const char* what;
        bool warp;
        CatState state;
        Vector3 from;
        bool placed;
    };
    // The far start is about 12.2 from the box (7 across, 10 along), the near one about 2.24 (2
    // and 1). Only the first row meets all the conditions: warp asked for, further than 3 away and
    // not leaving the box.
    const Case cases[] = {
        {"far, with warp", true, CatState::Wander, {-3, 0, -6}, true},
        {"far, without warp", false, CatState::Wander, {-3, 0, -6}, false},
        {"far, leaving the box", true, CatState::LeaveCatBox, {-3, 0, -6}, false},
        {"within 3 of the box", true, CatState::Wander, {2, 0, 3}, false},
    };
    for (const Case& c : cases) {
        CatAgent* cat = Cat(c.from);
        cat->SetState(c.state);
        cat->EnterCatBox(c.warp);
        const Vector3 expected = c.placed ? defaultAt : c.from;
        // No frame is stepped before this, so only the placing is measured and none of the walk
        // that follows.
        EXPECT_LT(FlatDistance(cat->Position(), expected), 0.01f) << c.what;
        EXPECT_EQ(cat->CurrentCatState(), CatState::EnterCatBox) << c.what;
        Engine::Object::DestroyImmediate(cat->sceneObject());
    }
}

TEST_F(CatEnterBoxTest, TheCatWalksInScaringOthersAndIsInItsBoxOnArrival)
{
    CatAgent* cat = Cat({-3, 0, -6});
    cat->SetState(CatState::Wander);
    cat->EnterCatBox(false);
    // The flag lasts as long as the walk: on from the call, off again once the state is CatBox.
    EXPECT_TRUE(cat->ScareOthers);
    EXPECT_TRUE(cat->IsSteering());
    ASSERT_GT(StepUntil([&] { return cat->CurrentCatState() == CatState::CatBox; }), 0);
    EXPECT_FALSE(cat->ScareOthers);
    // The walk ends at the box itself; a cat that stopped at the default pose would be 1.41 away
    // and fail.
    EXPECT_LT(FlatDistance(cat->Position(), boxAt), 0.5f);
}

TEST_F(CatEnterBoxTest, AWokenCatWalksToItsBasketsEntranceBeforeItCallsBack)
{
    Engine::SceneObject* basketObject = Engine::SceneObject::Create("Basket");
    auto* basket = basketObject->AddComponent<CatBasket>();
    Engine::SceneObject* entrance = Engine::SceneObject::Create("Entrance");
    entrance->transform()->SetPosition({-2, 0, 5});
    basket->enterPosition = entrance->transform();
    // The basket is linked to the box and not to the cat, so the way to the entrance leads through
    // the cat's box.
    box->catBasket = basket;

    CatAgent* cat = Cat({3, 0, -2});
    cat->StartSleepRoutine();
    bool up = false;
    cat->StopSleeping([&] { up = true; });
    EXPECT_FALSE(cat->IsSleeping());
    // Sleep ends at once, but the callback waits for a walk of about 8.6, from (3, 0, -2) to (-2,
    // 0, 5).
    EXPECT_FALSE(up);
    ASSERT_GT(StepUntil([&] { return up; }), 0);
    EXPECT_LT(FlatDistance(cat->Position(), entrance->transform()->position()), 0.5f);
}

TEST_F(CatEnterBoxTest, ACatWithoutABoxIsToldOffAndStays)
{
    CatAgent* cat = Cat({-3, 0, -6});
    // The link runs both ways, so the box's resident and the cat's box are both cleared.
    box->SetCat(nullptr);
    cat->SetCatBox(nullptr);
    cat->SetState(CatState::Wander);
    // Asking for the warp changes nothing here: without a box the call only logs, and the state
    // stays Wander.
    cat->EnterCatBox(true);
    EXPECT_EQ(cat->CurrentCatState(), CatState::Wander);
    EXPECT_FALSE(cat->IsSteering());
    EXPECT_TRUE(log_.Contains("EnterCatBox without a cat box"));
}

} // namespace
