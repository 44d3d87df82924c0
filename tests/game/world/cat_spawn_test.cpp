/*
 * Checks how a cat is spawned from its record. The record names a box and a look by id; Spawn
 * finds both, makes the cat from the look's model and ties cat, record and box together. Where the
 * cat stands comes from the box's default pose, and its first state depends on whether a saved
 * state is passed.
 */
#include "game/world/cat.h"

#include "engine/core/scene_object.h"
#include "game/items/cat_variation.h"
#include "game/player/cat_record.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_box.h"
#include "game/world/cat_manager.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Mewsly;

// Box 2 with its default pose at (20, 0, 5), turned, and look 7 whose model has a cat agent.
class CatSpawnTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        auto* manager = Engine::SceneObject::Create("Cats")->AddComponent<CatManager>();
        auto* look = Engine::DataAsset::Create<CatVariation>();
        look->id = 7;
        look->model = Engine::SceneObject::Create("CatModel");
        look->model->AddComponent<CatAgent>();
        manager->catVariations.emplace_back(look);

        Engine::SceneObject* boxObject = Engine::SceneObject::Create("Box2");
        box = boxObject->AddComponent<CatBox>();
        box->id = 2;
        Engine::SceneObject* pose = Engine::SceneObject::Create("Pose");
        // The quarter turn matters: a cat left with no rotation would otherwise pass the check of
        // its facing.
        pose->transform()->SetPositionAndRotation({20.0f, 0.0f, 5.0f},
                                                  Engine::Quaternion::AngleAxis(90.0f, Engine::Vector3::up));
        box->defaultCatPosition = pose->transform();

        record = std::make_shared<CatRecord>();
        // Both ids must match what was set up above, or the spawn finds no box or no look.
        record->catBoxId = 2;
        record->variationId = 7;
    }

    CatBox* box = nullptr;
    std::shared_ptr<CatRecord> record;
};

TEST_F(CatSpawnTest, ANewCatWaitsForItsExaminationFacingTheWayOfItsBox)
{
    // With only the record given, the cat counts as new and starts with its examination.
    CatAgent* cat = Cat::Spawn(record);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->CurrentCatState(), CatState::MiniGameMedical);
    EXPECT_EQ(cat->Record(), record);
    EXPECT_EQ(record->CatAgent(), cat);
    EXPECT_EQ(box->Cat(), cat);
    EXPECT_EQ(cat->GetCatBox(), box);
    // Compared by the angle between them, since a quaternion and its negative stand for the same
    // rotation.
    EXPECT_NEAR(Engine::Quaternion::Angle(cat->sceneObject()->transform()->rotation(),
                                          box->DefaultCatPosition()->rotation()),
                0.0f, 0.01f);
}

TEST_F(CatSpawnTest, ASavedCatWandersFromItsBoxesPoseWhateverItsSavedState)
{
    for (const CatState saved : {CatState::CatBox, CatState::Wander}) {
        // The saved position (1, 2, 3) is passed in but not used; the cat must stand at the pose,
        // (20, 0, 5).
        CatAgent* cat = Cat::Spawn(record, saved, nullptr, Engine::Vector3{1.0f, 2.0f, 3.0f}, Engine::Quaternion::identity);
        ASSERT_NE(cat, nullptr);
        EXPECT_EQ(cat->CurrentCatState(), CatState::Wander);
        EXPECT_EQ(cat->sceneObject()->transform()->position(), (Engine::Vector3{20.0f, 0.0f, 5.0f}));
        // Frees the box and the record for the next round.
        Engine::Object::DestroyImmediate(cat->sceneObject());
    }
}

TEST_F(CatSpawnTest, AMissingLookMakesNoCat)
{
    // No look has id 99, so Spawn logs an error, returns null and leaves the record without an
    // agent.
    record->variationId = 99;
    EXPECT_EQ(Cat::Spawn(record), nullptr);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "Cat.Spawn: prefab for variation with id 99 could not be found"));
    EXPECT_EQ(record->CatAgent(), nullptr);
}

} // namespace
