/*
 * Checks the saved form of the world: a tree of object entries, which may carry a list of keyed
 * values. Hotel() builds a sample tree that RoundTrip writes and reads back, while the other tests
 * work directly on a single entry or value list. Tests that judge the log open their own
 * LogCapture first, so messages from elsewhere do not count.
 */
#include "game/world/world_data.h"

#include "engine/core/log.h"
#include "game/round_trip.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Mewsly;
using GameTests::RoundTrip;

// A cat box with its three states and a slot, a room that was never saved (no user data)
// and an object whose user data is there but empty.
std::shared_ptr<WorldData> Hotel()
{
    auto world = std::make_shared<WorldData>();
    auto box = std::make_shared<WorldObjectData>();
    box->instanceId = 3;
    box->userData = std::make_shared<WorldObjectUserData>();
    // The order of these five calls matters: the round-trip test expects data[0] to data[4] to
    // hold the keys in this order.
    box->userData->SetData("feedingBowlState", std::int32_t{1});
    box->userData->SetData("drinkingBowlState", std::int32_t{2});
    box->userData->SetData("litterBoxState", std::int32_t{0});
    box->userData->SetData("litterBoxDecoration", std::int32_t{16004});
    box->userData->SetData("isVisible", true);
    auto room = std::make_shared<WorldObjectData>();
    room->instanceId = 7;
    // Gives the entry without user data something else to carry, so the test can see that a null
    // userData does not cost the entry its other fields.
    room->SetPosition({1, 2, 3});
    auto bare = std::make_shared<WorldObjectData>();
    bare->instanceId = 8;
    bare->userData = std::make_shared<WorldObjectUserData>();
    world->staticWorldObjects = {box, room, bare};
    return world;
}

TEST(WorldDataTest, ANewEntryHasNoInstanceAndNoUserData)
{
    const WorldObjectData entry;
    EXPECT_EQ(entry.instanceId, WorldObjectData::InvalidInstanceId);
    // Pins the number as well as the name. If the constant and the default changed together, the
    // line above would still pass.
    EXPECT_EQ(entry.instanceId, -1);
    EXPECT_EQ(entry.userData, nullptr);
    EXPECT_TRUE(WorldData().staticWorldObjects.empty());
}

TEST(WorldDataTest, TheSavedTreeReadsBackFieldByFieldWithNoneAndEmptyApart)
{
    // Opened before the round trip so that the count of 0 messages further down covers both
    // writing and reading.
    Engine::LogCapture log;
    const auto copy = RoundTrip(Hotel());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->staticWorldObjects.size(), 3u);
    const auto& box = *copy->staticWorldObjects[0];
    EXPECT_EQ(box.instanceId, 3);
    ASSERT_NE(box.userData, nullptr);
    ASSERT_EQ(box.userData->data.size(), 5u);
    const char* keys[] = {"feedingBowlState", "drinkingBowlState", "litterBoxState", "litterBoxDecoration", "isVisible"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(box.userData->data[i]->key, keys[i]);
    // The default of -1 differs from the stored numbers, so a lost key shows up. litterBoxState is
    // stored as 0, and a default of 0 would hide its loss.
    EXPECT_EQ(box.userData->GetData<std::int32_t>("feedingBowlState", -1), 1);
    EXPECT_EQ(box.userData->GetData<std::int32_t>("drinkingBowlState", -1), 2);
    EXPECT_EQ(box.userData->GetData<std::int32_t>("litterBoxState", -1), 0);
    EXPECT_EQ(box.userData->GetData<std::int32_t>("litterBoxDecoration", -1), 16004);
    EXPECT_TRUE(box.userData->GetData<bool>("isVisible", false));

    const auto& room = *copy->staticWorldObjects[1];
    EXPECT_EQ(room.userData, nullptr);
    EXPECT_EQ(room.Position(), Engine::Vector3(1, 2, 3));
    const auto& bare = *copy->staticWorldObjects[2];
    ASSERT_NE(bare.userData, nullptr);
    EXPECT_TRUE(bare.userData->data.empty());
    EXPECT_EQ(log.Messages().size(), 0u);

    const auto empty = RoundTrip(std::make_shared<WorldData>());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->staticWorldObjects.empty());
}

TEST(WorldDataTest, WritingAKeyAgainKeepsItsFirstPlaceWithTheNewValue)
{
    WorldObjectUserData data;
    data.SetData("a", std::int32_t{1});
    data.SetData("b", std::int32_t{2});
    // The list goes from [a=1] to [a=1, b=2] to [a=3, b=2]: the third write replaces the value at
    // index 0 and appends nothing.
    data.SetData("a", std::int32_t{3});
    ASSERT_EQ(data.data.size(), 2u);
    EXPECT_EQ(data.data[0]->key, "a");
    EXPECT_EQ(data.GetData<std::int32_t>("a", 0), 3);
    EXPECT_EQ(data.GetData("A"), nullptr); // keys compare exactly
}

TEST(WorldDataTest, MissingEmptyAndUnreadableValuesGiveTheDefaultOrZero)
{
    Engine::LogCapture log;
    WorldObjectUserData data;
    EXPECT_EQ(data.GetData<std::int32_t>("feedingBowlState", 0), 0);
    // A second default shows that a missing key yields what the caller passed and not a fixed
    // zero.
    EXPECT_EQ(data.GetData<std::int32_t>("feedingBowlState", 7), 7);

    // A null object is logged as an error, yet its key is stored with an empty value. The typed
    // read below treats that like a missing key and gives 5.
    data.SetData("broken", std::shared_ptr<WorldObjectUserData>());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SerializeToString: serializableObject is null!"));
    ASSERT_NE(data.GetData("broken"), nullptr);
    EXPECT_EQ(data.GetData("broken")->value, "");
    EXPECT_EQ(data.GetData<std::int32_t>("broken", 5), 5);

    // A value of another type than asked for is logged and reads as the type's zero.
    data.SetData("isVisible", true);
    // Drops the error of the null object above, so the count below can come only from the failed
    // read.
    log.Clear();
    EXPECT_EQ(data.GetData<std::int32_t>("isVisible", 5), 0);
    EXPECT_GT(log.Count(Engine::LogType::Exception) + log.Count(Engine::LogType::Error), 0);
}

TEST(WorldDataTest, PoseAccessorsKeepPositionAndTurn)
{
    WorldObjectData entry;
    entry.SetPosition({1, 2, 3});
    EXPECT_EQ(entry.Position(), Engine::Vector3(1, 2, 3));
    entry.SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // The entry holds its turn as three angles in degrees, so the values come back from a
    // quaternion and need a tolerance.
    EXPECT_NEAR(entry.rotation[0], 0.0f, 1e-3f);
    EXPECT_NEAR(entry.rotation[1], 90.0f, 1e-3f);
    EXPECT_NEAR(entry.rotation[2], 0.0f, 1e-3f);
    EXPECT_TRUE(entry.Rotation() == Engine::Quaternion::Euler(0, 90, 0));
}

} // namespace
