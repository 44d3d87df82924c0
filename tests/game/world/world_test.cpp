/*
 * Drives a World through registration, the day cycle, reset, saving, loading and quitting. The
 * fixture puts three static objects below an inactive root, adds the World and switches the root
 * on, and one frame later the three are registered; cats are registered by hand. Static objects
 * write their day-cycle calls to a shared journal, from which the tests read the order. The
 * journal, the quit handler and the shutdown flag outlive a single test, so set-up and tear-down
 * reset them.
 */
#include "game/world/cat_agent.h"
#include "game/world/cat_box.h"
#include "game/world/world.h"
#include "game/world/world_object.h"

#include "engine/core/scene_object.h"
#include "engine/reflection/registration.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace WorldTests {

// A static world object that notes its day-cycle calls as "<name>.<call>".
class Thing : public Mewsly::WorldObject {
    RTTR_ENABLE(Mewsly::WorldObject)
public:
    void OnDayEnded() override { Note("end"); }
    void OnDayStarted() override { Note("start"); }
    void Note(const std::string& what) { TestSupport::Journal().push_back(sceneObject()->name() + "." + what); }
};

} // namespace WorldTests

// Runs during static initialisation, before main, so the type is known by the time a test adds the
// component.
RTTR_REGISTRATION
{
    Engine::Reflection::Class<WorldTests::Thing>("WorldTests.Thing");
}

namespace {

using namespace Mewsly;
using WorldTests::Thing;

// A world with the static objects A (1), B (2) and C (3) below it, registered when it starts.
class WorldTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        TestSupport::Journal().clear();
        Engine::SceneObject* root = Engine::SceneObject::Create("World");
        // Stays inactive until the children and the World are in place, so the World cannot start
        // before A, B and C are below it.
        root->SetActive(false);
        a = Static("A", 1, root);
        b = Static("B", 2, root);
        c = Static("C", 3, root);
        world = root->AddComponent<World>();
        root->SetActive(true);
        Step();
    }
    void TearDown() override
    {
        // The quit test installs a handler that refers to one of its local variables and also sets
        // the shutdown flag. Both are static and would otherwise reach into the tests that follow.
        World::SetApplicationQuitHandler(nullptr);
        Qor::CachedComponent::SetIsApplicationShuttingDown(false);
    }

    // The id and the save flag are assigned after AddComponent, so the object must not be
    // registered before this returns. With a null parent it stays outside the World's hierarchy,
    // and a test that wants it registered does so itself.
    Thing* Static(const std::string& name, int id, Engine::SceneObject* parent, bool save = true)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (parent)
            object->transform()->SetParent(parent->transform());
        auto* thing = object->AddComponent<Thing>();
        thing->staticID = id;
        thing->shouldSave = save;
        return thing;
    }
    CatAgent* Cat(CatBox* box = nullptr)
    {
        auto* cat = Engine::SceneObject::Create("Cat")->AddComponent<CatAgent>();
        if (box)
            box->SetCat(cat);
        // A refused registration fails the calling test here instead of surfacing later as a
        // missing cat.
        EXPECT_TRUE(world->RegisterWorldObject(cat));
        return cat;
    }

    Thing* a = nullptr;
    Thing* b = nullptr;
    Thing* c = nullptr;
    World* world = nullptr;
};

TEST_F(WorldTest, TheDayCycleReachesEveryObjectLastRegisteredFirst)
{
    world->OnDayEnded();
    world->OnDayStarted();
    EXPECT_EQ(TestSupport::Journal(), (std::vector<std::string>{"C.end", "B.end", "A.end", "C.start", "B.start", "A.start"}));
    // Queries run the other way from the day cycle: they follow registration order, so the
    // single-object query gives A. A type without a match gives null.
    EXPECT_EQ(world->GetWorldObjects<Thing>(), (std::vector<Thing*>{a, b, c}));
    EXPECT_EQ(world->GetWorldObject<Thing>(), a);
    EXPECT_EQ(world->GetWorldObject<CatAgent>(), nullptr);
}

TEST_F(WorldTest, ATakenKeyRefusesTheSecondObject)
{
    // Shares id 2 with B. The refusal must leave both sides untouched: the twin gets no world and
    // no day-cycle call, and B keeps its place and its world.
    Thing* twin = Static("Twin", 2, nullptr);
    EXPECT_FALSE(world->RegisterWorldObject(twin));
    EXPECT_EQ(twin->GetWorld(), nullptr);
    EXPECT_FALSE(world->RegisterWorldObject(b)); // a second registration of the same one
    world->OnDayEnded();
    EXPECT_EQ(TestSupport::Journal(), (std::vector<std::string>{"C.end", "B.end", "A.end"}));
    EXPECT_EQ(b->GetWorld(), world);
}

TEST_F(WorldTest, OnlyARegisteredCatOfThisWorldIsRemovedAndItsBoxFreed)
{
    auto* box = Engine::SceneObject::Create("Box")->AddComponent<CatBox>();
    CatAgent* cat = Cat(box);
    // A handle and not a pointer, because the removal destroys the object. The handle then tests
    // false, where a raw pointer would dangle.
    const Engine::Handle<Engine::SceneObject> catObject(cat->sceneObject());
    EXPECT_FALSE(world->RemoveWorldObject(a)); // static
    EXPECT_FALSE(world->RemoveWorldObject(nullptr));
    auto* stranger = Engine::SceneObject::Create("Stray")->AddComponent<CatAgent>();
    EXPECT_FALSE(world->RemoveWorldObject(stranger)); // never registered
    EXPECT_TRUE(world->RemoveWorldObject(cat));
    EXPECT_FALSE(catObject);
    // No frame has run since the removal, so the box is freed within the call itself.
    EXPECT_TRUE(box->IsEmpty());
    EXPECT_EQ(world->GetWorldObjects<CatAgent>().size(), 0u);
}

TEST_F(WorldTest, AResetRemovesTheCatsAndPutsTheStaticObjectsBackToTheirFirstState)
{
    const Engine::Handle<CatAgent> first(Cat());
    const Engine::Handle<CatAgent> second(Cat());
    // Hidden before the reset, so that being visible afterwards proves the first state was
    // restored and not merely left alone.
    b->Hide();
    EXPECT_FALSE(b->IsVisible());
    world->DoReset();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(world->GetWorldObjects<WorldObject>().size(), 3u);
    EXPECT_TRUE(b->IsVisible());
}

TEST_F(WorldTest, TheSaveDataHoldsTheActiveStaticObjectsMarkedForSaving)
{
    b->shouldSave = false;
    c->Hide(); // switched off: not seen
    // RegisterWorldObject is not called for it, so saving has to look beyond the World's
    // registered objects.
    Static("Loose", 9, nullptr); // not below the world, still saved
    Cat();
    const WorldData data = world->GenerateWorldData();
    std::vector<int> ids;
    for (const auto& entry : data.staticWorldObjects) {
        ids.push_back(entry->instanceId);
        ASSERT_NE(entry->userData, nullptr);
        EXPECT_TRUE(entry->userData->GetData<bool>("isVisible", false));
        EXPECT_EQ(entry->position, (std::array<float, 3>{}));
    }
    // Sorted because the order of the saved entries is not part of what is tested. Of five
    // candidates two remain: A (1) and Loose (9). B is not marked, C is switched off and the cat
    // is not static.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 9}));
}

TEST_F(WorldTest, LoadedDataAppliesAFrameLaterAndSkipsWhatItMustNot)
{
    auto entry = [](int id, bool visible) {
        auto data = std::make_shared<WorldObjectData>();
        data->instanceId = id;
        data->userData = std::make_shared<WorldObjectUserData>();
        data->userData->SetData("isVisible", visible);
        return data;
    };
    b->shouldSave = false;
    WorldData saved;
    // The entries all say hidden, so an object that turns invisible was loaded and one that stays
    // visible was skipped. The entry for C comes last, behind the null, invalid and unknown ones,
    // to show that these do not end the loading.
    saved.staticWorldObjects = {entry(1, false), nullptr, entry(-1, false), entry(99, false), entry(2, false),
                                entry(98, false), entry(3, false)};
    EXPECT_TRUE(world->LoadWorldData(saved));
    EXPECT_TRUE(a->IsVisible()); // not yet
    Step();
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(a->sceneObject()->activeSelf());
    EXPECT_TRUE(b->IsVisible()); // not saved: left alone
    EXPECT_FALSE(c->IsVisible());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "failed to load object: 99"));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "failed to load object: 98"));
    // Only the unknown ids 99 and 98 are logged. The null entry, the id -1 and the unsaved B are
    // passed over without a warning.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 2);
}

TEST_F(WorldTest, TheQuitRunsTheInstalledSaveBeforeTheShutdownFlagIsSet)
{
    std::vector<bool> shuttingDownWhenSaved;
    World::SetApplicationQuitHandler(
        [&] { shuttingDownWhenSaved.push_back(Qor::CachedComponent::IsApplicationShuttingDown()); });
    world->OnApplicationQuit();
    // One element with the value false shows two things at once: the handler ran exactly once, and
    // the flag was still clear when it did.
    EXPECT_EQ(shuttingDownWhenSaved, (std::vector<bool>{false}));
    EXPECT_TRUE(Qor::CachedComponent::IsApplicationShuttingDown());
}

} // namespace
