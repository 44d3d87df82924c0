/*
 * Covers what happens around the edges of a scene change: objects created during an unload,
 * handles kept past it, and the moment a scene built in code wakes up. Scenes are registered with
 * builder functions, and Load requests one and steps once to complete it. The probe components
 * report through static members and the journal, because the instances themselves may be gone or
 * out of reach when a test looks.
 */
#include "test_components.h"

#include "engine/core/scene.h"

#include <gmock/gmock.h>

using namespace Engine;
using TestSupport::Journal;
using ::testing::ElementsAre;

namespace SceneRegistryTests {

// Creates an object from its destroy hook, as a weak singleton's clean-up may.
class SpawnsOnDestroy : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    // Static, so the result can still be read after the component that wrote it was destroyed.
    static inline Handle<SceneObject> spawned;
    void OnDestroy() override { spawned = SceneObject::Create("Spawned"); }
};

// Looks for an object created after it in the same build.
class FindsLater : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    static inline bool found = false;
    void Awake() override
    {
        Journal().push_back("Awake");
        // True only if the builder had already created "Later" when Awake ran.
        found = Runtime::Current().FindSceneObject("Later") != nullptr;
    }
};

class SceneRegistryTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Journal().clear();
        // Static members carry over from one test to the next, so they are reset here.
        SpawnsOnDestroy::spawned = nullptr;
        FindsLater::found = false;
        SceneManager::RegisterScene("Old", [](Scene& s) { SceneObject::Create("O", &s)->AddComponent<SpawnsOnDestroy>(); });
        SceneManager::RegisterScene("New", [](Scene& s) { SceneObject::Create("N", &s); });
        SceneManager::RegisterScene("Built", [](Scene& s) {
            SceneObject::Create("Early", &s)->AddComponent<FindsLater>();
            // Marks a point in the middle of the build; an Awake logged before it would mean the
            // object woke as soon as it was created.
            Journal().push_back("built Early");
            SceneObject::Create("Later", &s);
        });
    }
    void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single)
    {
        SceneManager::LoadSceneAsync(name, mode);
        Step();
    }
};

TEST_F(SceneRegistryTest, ObjectsCreatedWhileASingleLoadUnloadsBelongToTheLoadedScene)
{
    Load("Old");
    // Loading "New" destroys the objects of "Old", and the hook there creates an object without
    // naming a scene. It must land in "New" and not cause an extra "Untitled" scene, hence the
    // count of 1.
    Load("New");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(SceneManager::GetSceneByName("Untitled").isLoaded());
    SceneObject* spawned = SpawnsOnDestroy::spawned.Get();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->scene(), SceneManager::GetSceneByName("New").Get());
    EXPECT_TRUE(spawned->activeInHierarchy()) << "it wakes with the scene it joined";
}

TEST_F(SceneRegistryTest, AKeptSceneHandleReadsUnloadedInsteadOfDangling)
{
    Load("Old");
    SceneHandle old = SceneManager::GetActiveScene();
    Load("New", LoadSceneMode::Additive);
    SceneHandle added = SceneManager::GetSceneByName("New");
    ASSERT_TRUE(old.isLoaded());
    ASSERT_TRUE(added.isLoaded());
    // No Step follows, so the handle has to read as unloaded as soon as the call returns.
    SceneManager::UnloadScene("New");
    EXPECT_FALSE(added.isLoaded());
    EXPECT_EQ(added.Get(), nullptr);
    EXPECT_EQ(added.name(), "New") << "the name stays readable";
    Load("New");
    EXPECT_FALSE(old.isLoaded());
    // Activating through a stale handle reports false and leaves the active scene as it was.
    EXPECT_FALSE(SceneManager::SetActiveScene(old));
    EXPECT_NE(SceneManager::GetActiveScene(), old);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "New");
}

TEST_F(SceneRegistryTest, ACodeBuiltSceneWakesOnlyOnceItIsWholeLikeAJsonScene)
{
    Load("Built");
    EXPECT_THAT(Journal(), ElementsAre("built Early", "Awake"));
    EXPECT_TRUE(FindsLater::found);
}

} // namespace SceneRegistryTests
