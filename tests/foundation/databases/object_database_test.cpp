/*
 * Checks how assets are found by id and by position, from a single database up to the global entry
 * points. A database answers id lookups from a map built on first use and list access straight
 * from its entries. Data and RuntimeDatabaseManager pick a database by asset type, and AssetRef
 * resolves its id through Data, or through the runtime manager when there is no Data. Small asset
 * and database types are registered at the end, and Make, MakeDatabase and MakeData build the
 * objects. Id lookups work in play mode alone, which the fixture provides.
 */
#include "support/engine_fixture.h"

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/reflection/json_fields.h"
#include "engine/reflection/registration.h"
#include "foundation/databases/asset_ref.h"
#include "foundation/databases/data.h"
#include "foundation/databases/object_database.h"
#include "foundation/databases/runtime_database_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ObjectDatabaseTest {

using Engine::DataAsset;
using Qor::Data;
using Qor::IIdAsset;
using Qor::RuntimeDatabaseManager;

class Fruit : public Qor::IdAsset {
    RTTR_ENABLE(Qor::IdAsset)
public:
    int weight = 0;
};

class Vegetable : public Qor::IdAsset {
    RTTR_ENABLE(Qor::IdAsset)
};

// Binding the template to Fruit makes this the database that answers for Fruit. A second one for
// Vegetable lets the tests check that lookups are told apart by type.
class FruitDatabase : public Qor::AbstractGenericObjectDatabase<Fruit> {
    RTTR_ENABLE(Qor::AbstractGenericObjectDatabase<Fruit>)
};

class VegetableDatabase : public Qor::AbstractGenericObjectDatabase<Vegetable> {
    RTTR_ENABLE(Qor::AbstractGenericObjectDatabase<Vegetable>)
};

// Holds a reference as a reflected field, so that reading one from authored data can be tested.
class Basket : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    Qor::AssetRef<Fruit> fruit;
};

template <class T>
T* Make(const std::string& id, int weight = 0)
{
    T* asset = DataAsset::Create<T>();
    asset->SetId(id);
    asset->SetName(id);
    // Vegetable has no weight, so the assignment must be dropped at compile time. For types other
    // than Fruit the argument is ignored.
    if constexpr (std::is_same_v<T, Fruit>)
        asset->weight = weight;
    return asset;
}

template <class Database, class... Assets>
Database* MakeDatabase(Assets*... assets)
{
    // The fold appends the assets in argument order. Tests on equal ids rely on this, since the
    // later entry wins. Without arguments the database is empty.
    auto* database = DataAsset::Create<Database>();
    (database->assets.emplace_back(assets), ...);
    return database;
}

// Gives a null result a readable text, so a failed search shows as a mismatch and does not crash
// the test.
std::string IdOf(const IIdAsset* asset) { return asset ? asset->Id() : "<null>"; }

class ObjectDatabaseTest : public TestSupport::EngineTest {
protected:
    // The content root is global and some tests point it at their own data, so it is set back for
    // the tests that follow.
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }

    Data* MakeData(std::vector<Qor::AbstractObjectDatabase*> databases)
    {
        // Created inactive and switched on after the list is filled, so that the component becomes
        // active with its databases already in place.
        auto* object = Engine::SceneObject::Create("Data", nullptr, false);
        auto* data = object->AddComponent<Data>();
        for (auto* database : databases)
            data->databases.emplace_back(database);
        object->SetActive(true);
        return data;
    }
};

TEST_F(ObjectDatabaseTest, FindsPresentIdsAndTheLaterOfTwoEqualIds)
{
    Fruit* apple = Make<Fruit>("apple", 1);
    Fruit* firstPear = Make<Fruit>("pear", 2);
    Fruit* secondPear = Make<Fruit>("pear", 3);
    auto* database = MakeDatabase<FruitDatabase>(apple, firstPear, secondPear);
    // A null entry must not upset the building of the id map, which happens at the first lookup
    // below.
    database->assets.emplace_back(nullptr);
    EXPECT_FALSE(database->IsInitialized());

    IIdAsset* found = nullptr;
    EXPECT_TRUE(database->TryGetAsset("apple", found));
    EXPECT_EQ(found, apple);
    EXPECT_TRUE(database->IsInitialized()) << "the first lookup builds the id map";
    EXPECT_TRUE(database->TryGetAsset("pear", found));
    EXPECT_EQ(found, secondPear);
    // A failed lookup also clears the output, which still held the second pear.
    EXPECT_FALSE(database->TryGetAsset("plum", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(database->TryGetAsset(Qor::IdAsset::InvalidId, found));

    // The map was built while the apple was alive, so the lookup has to check that the mapped
    // asset still exists.
    DataAsset::DestroyImmediate(apple);
    EXPECT_FALSE(database->TryGetAsset("apple", found)) << "a destroyed asset is not found";
    EXPECT_EQ(found, nullptr);

    database->Shutdown();
    EXPECT_TRUE(database->IsInitialized()) << "shutdown empties the map but keeps it";
    // An empty map still counts as initialized, so this lookup does not rebuild it. An explicit
    // Initialize is needed to get the pear back.
    EXPECT_FALSE(database->TryGetAsset("pear", found));
    database->Initialize();
    EXPECT_TRUE(database->TryGetAsset("pear", found));
}

TEST_F(ObjectDatabaseTest, IdLookupsNeedTheRunningGame)
{
    auto* database = MakeDatabase<FruitDatabase>(Make<Fruit>("apple"));
    // Leaves play mode for the rest of the scope. The assets are made before that, and the
    // database has not built its map yet.
    Engine::ScopedPlayMode authoring(false);
    IIdAsset* found = nullptr;
    EXPECT_THROW(database->TryGetAsset("apple", found), Qor::PlayingOnlyException);
    EXPECT_THROW(database->Initialize(), Qor::PlayingOnlyException);
    // The refused calls must not leave a map behind.
    EXPECT_FALSE(database->IsInitialized());
    EXPECT_EQ(database->GetAssetCount(), 1) << "list access needs no play mode";
}

TEST_F(ObjectDatabaseTest, ListAccessWalksTheEntriesInOrder)
{
    Fruit* apple = Make<Fruit>("apple", 5);
    Fruit* pear = Make<Fruit>("pear", 1);
    Fruit* plum = Make<Fruit>("plum", 7);
    auto* database = MakeDatabase<FruitDatabase>(apple, pear, plum);
    DataAsset::DestroyImmediate(pear);

    // A destroyed asset keeps its place: the count stays 3 and index 1 gives null, so the later
    // indices do not shift.
    EXPECT_EQ(database->GetAssetCount(), 3);
    EXPECT_EQ(database->GetAssetAt(0), apple);
    EXPECT_EQ(database->GetAssetAt(1), nullptr);
    EXPECT_EQ(database->GetAssetAt(3), nullptr);
    EXPECT_EQ(database->GetAssetAt(-1), nullptr);
    // An index outside the list also gives null but is logged as an error, which tells it from a
    // destroyed entry.
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "no asset at index 3"));

    // Predicates take a reference, so destroyed entries must be skipped before the call. Apple
    // with 5 and plum with 7 pass this one.
    const auto heavy = [](const Fruit& fruit) { return fruit.weight > 2; };
    std::vector<Fruit*> typed;
    database->FindAll(typed, heavy);
    EXPECT_EQ(typed, (std::vector<Fruit*>{apple, plum}));
    // The apple weighs exactly 5 and fails, so the search goes on to the plum.
    EXPECT_EQ(database->FindFirst([](const Fruit& fruit) { return fruit.weight > 5; }), plum);
    EXPECT_EQ(database->FindFirst([](const Fruit& fruit) { return fruit.weight > 9; }), nullptr);

    // Through the interface the element type is unknown, and predicates and results use IIdAsset.
    Qor::IObjectDatabase& untyped = *database;
    const auto all = untyped.FindAll([](IIdAsset&) { return true; });
    EXPECT_EQ(all, (std::vector<IIdAsset*>{apple, plum})) << "destroyed entries are skipped";
    EXPECT_EQ(IdOf(untyped.FindFirst([](IIdAsset& a) { return a.Id() == "plum"; })), "plum");
    EXPECT_EQ(untyped.ObjectTypes(), std::vector<rttr::type>{rttr::type::get<Fruit>()});

    int walked = 0;
    for (const auto& entry : *database)
        walked += entry ? 1 : 0;
    EXPECT_EQ(walked, 2);

    EXPECT_EQ(MakeDatabase<FruitDatabase>()->GetRandomAsset(), nullptr);
    // With a single entry the random choice has one possible result.
    auto* single = MakeDatabase<FruitDatabase>(apple);
    EXPECT_EQ(single->GetRandomAsset(), apple);
}

TEST_F(ObjectDatabaseTest, DataAnswersThroughTheLaterDatabaseOfEachType)
{
    Fruit* early = Make<Fruit>("apple", 1);
    Fruit* late = Make<Fruit>("apple", 2);
    Vegetable* leek = Make<Vegetable>("leek");
    auto* earlyFruits = MakeDatabase<FruitDatabase>(early);
    // Holds two apples in reverse order of age, so the entry that answers by id is not the one at
    // index 0.
    auto* lateFruits = MakeDatabase<FruitDatabase>(late, early);
    auto* vegetables = MakeDatabase<VegetableDatabase>(leek);

    Fruit* fruit = nullptr;
    EXPECT_FALSE(Data::TryGetAsset("apple", fruit)) << "no Data singleton";
    EXPECT_EQ(Data::GetAssetCount<Fruit>(), 0);

    MakeData({earlyFruits, vegetables, lateFruits});
    EXPECT_TRUE(Data::TryGetAsset("apple", fruit));
    EXPECT_EQ(fruit, early) << "the later database answers, and in it the later entry";
    // Both fruit databases would answer "apple" with the same asset. The count 2 and the entry at
    // index 0 show that the later database is the one in use.
    EXPECT_EQ(Data::GetAssetCount<Fruit>(), 2);
    EXPECT_EQ(Data::GetAssetAt<Fruit>(0), late);
    Vegetable* vegetable = nullptr;
    EXPECT_TRUE(Data::TryGetAsset("leek", vegetable));
    EXPECT_EQ(vegetable, leek);
    EXPECT_FALSE(Data::TryGetAsset("onion", vegetable));

    // The type asked for must be the one a database serves. A base class does not match, though
    // every Fruit is an IdAsset.
    Qor::IdAsset* plain = nullptr;
    EXPECT_FALSE(Data::TryGetAsset("apple", plain)) << "no database serves the base type";
    EXPECT_EQ(Data::GetAssetAt<Qor::IdAsset>(0), nullptr);

    DataAsset::DestroyImmediate(lateFruits);
    // The earlier fruit database also lists an apple, but the lookup does not fall back to it.
    EXPECT_FALSE(Data::TryGetAsset("apple", fruit)) << "a destroyed database answers nothing";
    EXPECT_EQ(fruit, nullptr);
}

TEST_F(ObjectDatabaseTest, RuntimeManagerLoadsFromTheResourcesAndInitializesItsDatabases)
{
    // There is no manager to load under this root. The static calls must cope with that and answer
    // false, 0 or null.
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/databases");
    Fruit* fruit = nullptr;
    EXPECT_EQ(RuntimeDatabaseManager::Instance(), nullptr);
    EXPECT_FALSE(RuntimeDatabaseManager::TryGetAsset("apple", fruit));
    EXPECT_EQ(RuntimeDatabaseManager::GetAssetCount<Fruit>(), 0);
    EXPECT_TRUE(RuntimeDatabaseManager::IsInitialized()) << "nothing to initialize";

    // Clears what the resources hold from the first root, so that the next lookup loads under the
    // new one.
    Engine::Resources::ClearCache();
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/databases/content");
    RuntimeDatabaseManager* manager = RuntimeDatabaseManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->manual);
    EXPECT_EQ(RuntimeDatabaseManager::Instance(), manager) << "cached while alive";
    EXPECT_TRUE(RuntimeDatabaseManager::IsInitialized()) << "true with no databases";

    Fruit* apple = Make<Fruit>("apple");
    auto* fruits = MakeDatabase<FruitDatabase>(apple);
    auto* vegetables = MakeDatabase<VegetableDatabase>(Make<Vegetable>("leek"));
    // The loaded manager has an empty list, which is why it counted as initialized above.
    // Initialize has to be called after the databases are assigned to reach them.
    manager->databases = {fruits, vegetables};
    RuntimeDatabaseManager::Initialize();
    EXPECT_TRUE(fruits->IsInitialized());
    EXPECT_TRUE(vegetables->IsInitialized());
    EXPECT_TRUE(RuntimeDatabaseManager::IsInitialized());
    EXPECT_TRUE(RuntimeDatabaseManager::TryGetAsset("apple", fruit));
    EXPECT_EQ(fruit, apple);
    EXPECT_EQ(RuntimeDatabaseManager::GetAssetAt<Fruit>(0), apple);

    RuntimeDatabaseManager::Shutdown();
    EXPECT_FALSE(RuntimeDatabaseManager::TryGetAsset("apple", fruit)) << "shut-down databases are empty";
}

TEST_F(ObjectDatabaseTest, AssetRefKeepsTheIdAndResolvesItOnFirstUse)
{
    Fruit* apple = Make<Fruit>("apple");
    Fruit* pear = Make<Fruit>("pear");
    MakeData({MakeDatabase<FruitDatabase>(apple, pear)});

    Qor::AssetRef<Fruit> byId(std::string("apple"));
    // The asset field shows what is held at the moment and resolves nothing. Asset() looks the id
    // up and gives the apple.
    EXPECT_EQ(byId.asset.Get(), nullptr);
    EXPECT_EQ(byId.Asset(), apple);
    byId.SetId("pear");
    EXPECT_EQ(byId.asset.Get(), nullptr) << "a new id drops the held asset";
    EXPECT_EQ(static_cast<Fruit*>(byId), pear);
    // Setting null also resets the id. Otherwise the next Asset() would find the pear again.
    byId.SetAsset(nullptr);
    EXPECT_EQ(byId.Id(), Qor::IdAsset::InvalidId);
    EXPECT_EQ(byId.Asset(), nullptr);

    Fruit* plum = Make<Fruit>("plum");
    Qor::AssetRef<Fruit> fromAsset = plum;
    EXPECT_EQ(fromAsset.Id(), "plum");
    EXPECT_EQ(fromAsset.Asset(), plum) << "held, though no database lists it";

    Fruit* gone = Make<Fruit>("gone");
    DataAsset::DestroyImmediate(gone);
    Qor::AssetRef<Fruit> fromDestroyed(gone);
    EXPECT_EQ(fromDestroyed.Id(), Qor::IdAsset::InvalidId);
    EXPECT_EQ(fromDestroyed.Asset(), nullptr);
    // The same id fails here because this reference holds no asset and no database lists the plum.
    EXPECT_EQ(Qor::AssetRef<Fruit>(std::string("plum")).Asset(), nullptr) << "missing ids resolve to null";

    // Authored as its id.
    auto* basket = DataAsset::Create<Basket>();
    // The reference is authored as an object with an "id" member. Reading it stores the id, and
    // the lookup in the next line goes through Data.
    EXPECT_TRUE(Engine::Reflection::ReadFields(*basket, {{"fruit", {{"id", "apple"}}}}, {}));
    EXPECT_EQ(basket->fruit.Asset(), apple);
}

TEST_F(ObjectDatabaseTest, AssetRefFallsBackToTheRuntimeManagerWithoutData)
{
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/databases/content");
    Fruit* apple = Make<Fruit>("apple");
    // No Data object exists in this test, so the reference turns to the manager. Its database is
    // not initialized here: the first lookup builds the map.
    RuntimeDatabaseManager::Instance()->databases = {MakeDatabase<FruitDatabase>(apple)};
    EXPECT_EQ(Qor::AssetRef<Fruit>(std::string("apple")).Asset(), apple);
}

} // namespace ObjectDatabaseTest

// Runs during static initialization, before the tests. ReadFields finds Basket's reference by the
// field name "fruit" given here, so the two must agree.
RTTR_REGISTRATION
{
    using namespace ObjectDatabaseTest;
    using Engine::Reflection::Class;
    Class<Fruit>("ObjectDatabaseTest.Fruit").Field("weight", &Fruit::weight);
    Class<Vegetable>("ObjectDatabaseTest.Vegetable");
    Qor::AbstractGenericObjectDatabase<Fruit>::Register("ObjectDatabaseTest.FruitDatabaseBase");
    Qor::AbstractGenericObjectDatabase<Vegetable>::Register("ObjectDatabaseTest.VegetableDatabaseBase");
    Class<FruitDatabase>("ObjectDatabaseTest.FruitDatabase");
    Class<VegetableDatabase>("ObjectDatabaseTest.VegetableDatabase");
    Qor::AssetRef<Fruit>::Register("ObjectDatabaseTest.FruitRef");
    Class<Basket>("ObjectDatabaseTest.Basket").Field("fruit", &Basket::fruit);
}
