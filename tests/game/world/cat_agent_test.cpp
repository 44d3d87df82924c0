#include "game/world/cat_agent.h"
#include "game/world/cat_animation.h"
#include "game/world/cat_box.h"

#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Mewsly;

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
    Frames(3);
    EXPECT_TRUE(cat->IsSleeping());
    EXPECT_TRUE(animation->GetBool("Sleep"));
    cat->StopSleeping([this] { journal.push_back("awake"); });
    EXPECT_FALSE(cat->IsSleeping());
    EXPECT_FALSE(animation->GetBool("Sleep"));
    EXPECT_EQ(journal, (std::vector<std::string>{"awake"}));
    // An awake cat still walks back and calls back.
    cat->StopSleeping([this] { journal.push_back("again"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"awake", "again"}));
}

TEST_F(CatSleepTest, TheEnergyBarFiresItsTriggerEachTime)
{
    EXPECT_EQ(animation->TriggerCount("EatEnergyBar"), 0);
    cat->Animation()->EatEnergyBar();
    cat->Animation()->EatEnergyBar();
    EXPECT_EQ(animation->TriggerCount("EatEnergyBar"), 2);
}

TEST_F(CatSleepTest, ACatWithoutAnAnimationComponentStillSleepsAndWakes)
{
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
    EXPECT_EQ(saves, 1);
    box->UpdateBlackBoard();
    EXPECT_TRUE(box->blackboard->activeSelf());
    Engine::Object::DestroyImmediate(cat->sceneObject());
    box->RemoveCat();
    EXPECT_EQ(box->CurrentLitterBoxState(), LitterBoxState::Clean);
    EXPECT_FALSE(box->blackboard->activeSelf());
    EXPECT_EQ(saves, 2);
}

} // namespace
