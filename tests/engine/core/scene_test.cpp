/*
 * Follows scenes through SceneManager: requesting, completing, replacing, adding and failing to
 * load them. The fixture registers two scenes with builder functions and four by name alone, then
 * LoadNow requests one and steps once, since a load completes in the next frame. Recorder
 * components write their hooks into the shared journal, which gives the exact order of events. The
 * content root is shared state too, so it is switched in SetUp and put back in TearDown.
 */
#include "test_components.h"

#include "engine/core/content.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

#include <gmock/gmock.h>

using namespace Engine;
using TestSupport::Journal;

namespace {

class SceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Journal().clear();
        Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/content");
        // Registration order sets the build index, so "First" must stay first to get index 0.
        SceneManager::RegisterScene("First", [](Scene& scene) {
            SceneObject* keeper = SceneObject::Create("Keeper", &scene);
            SceneObject* child = SceneObject::Create("KeeperChild", &scene);
            child->SetParent(keeper);
            // The label is set while the scene is still being built, before any hook can write it
            // to the journal.
            child->AddComponent<Recorder>()->label = "Keeper";
            SceneObject::Create("Plain", &scene)->AddComponent<Recorder>()->label = "Plain";
        });
        SceneManager::RegisterScene("Second", [](Scene& scene) { SceneObject::Create("SecondObject", &scene); });
        for (const char* name : {"Good", "Broken", "NotJson", "Missing"})
            SceneManager::RegisterScene(name);
    }
    void TearDown() override { Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }

    SceneHandle LoadNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single)
    {
        auto op = SceneManager::LoadSceneAsync(name, mode);
        Step();
        // Done does not mean succeeded: this also holds for "Broken", which loads with errors. A
        // test that cares about success has to check it separately.
        EXPECT_TRUE(op->isDone());
        return SceneManager::GetSceneByName(name);
    }
};

TEST_F(SceneTest, ALoadCompletesNextFrameWithProgressAndCallbacks)
{
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
    auto op = SceneManager::LoadSceneAsync("First");
    bool completed = false;
    // Registered before the Step that finishes the load, so the callback sees the final result of
    // the operation.
    op->OnCompleted([&](AsyncOperation& o) { completed = o.succeeded(); });
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(SceneManager::IsLoading());
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_THAT(loaded, ::testing::ElementsAre("First"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
}

TEST_F(SceneTest, SingleLoadKeepsOnlyObjectsMarkedToSurvive)
{
    LoadNow("First");
    SceneObject* child = runtime().FindSceneObject("KeeperChild");
    ASSERT_NE(child, nullptr);
    SceneManager::DontDestroyOnLoad(child); // acts on the root
    // Handles are used because the load destroys one of these objects; a raw pointer to it would
    // dangle, while a handle tests false.
    Handle<SceneObject> keeper(runtime().FindSceneObject("Keeper"));
    Handle<SceneObject> plain(runtime().FindSceneObject("Plain"));
    // Drops the hooks of the first load, leaving only what the second one causes.
    Journal().clear();
    LoadNow("Second");
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(keeper->GetChild(0)->IsAlive());
    EXPECT_FALSE(plain);
    // The survivor gets the frame's Update and LateUpdate but no second Awake, OnEnable or Start,
    // and no disable during the move.
    EXPECT_THAT(Journal(), ::testing::ElementsAre("Plain.OnDisable", "Plain.OnDestroy", "Keeper.Update", "Keeper.LateUpdate"));
    EXPECT_EQ(keeper->scene(), runtime().dontDestroyOnLoadScene());
}

TEST_F(SceneTest, AdditiveLoadKeepsTheCurrentScene)
{
    LoadNow("First");
    LoadNow("Second", LoadSceneMode::Additive);
    EXPECT_NE(runtime().FindSceneObject("Plain"), nullptr);
    EXPECT_NE(runtime().FindSceneObject("SecondObject"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
}

TEST_F(SceneTest, StreamProgressAndTheLastLoadedNameComeFromTheBuildList)
{
    EXPECT_EQ(SceneManager::lastLoadedSceneName(), "");
    // "Missing" reports 1 although loading it fails, so the value says that a name is registered
    // and not that its content can be read. Names are matched exactly: "first" and a path to a
    // scene file both give 0.
    for (const char* name : {"First", "Missing"})
        EXPECT_EQ(SceneManager::GetStreamProgress(name), 1.0f) << name;
    for (const char* name : {"NotInTheBuildList", "", "scenes/Good.json", "../content/scenes/Good", "first"})
        EXPECT_EQ(SceneManager::GetStreamProgress(name), 0.0f) << name;

    auto op = SceneManager::LoadSceneAsync("First");
    EXPECT_EQ(SceneManager::lastLoadedSceneName(), "") << "not before the load completes";
    Step();
    EXPECT_EQ(SceneManager::lastLoadedSceneName(), "First");
    LoadNow("Second", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::lastLoadedSceneName(), "Second");
    SceneManager::LoadSceneAsync("scenes/Good.json");
    Step();
    // The additive load of "Second" counted as the latest one, and the refused request must not
    // overwrite it.
    EXPECT_EQ(SceneManager::lastLoadedSceneName(), "Second") << "a refused name loads nothing";
}

TEST_F(SceneTest, AJsonSceneSetsFieldsAndReferencesBeforeAnythingWakes)
{
    SceneHandle scene = LoadNow("Good");
    ASSERT_NE(scene, nullptr);
    SceneObject* root = runtime().FindSceneObject("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "MainCamera");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->transform()->position(), Vector3(1, 2, 3));
    auto* counter = root->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->value, 5);
    EXPECT_EQ(counter->title, "hello");
    // One field refers to an object and the next to a component on that same object.
    EXPECT_EQ(counter->target.Get(), root->Find("Leaf"));
    EXPECT_EQ(counter->recorder.Get(), root->Find("Leaf")->GetComponent<Recorder>());
    EXPECT_FALSE(root->Find("Off")->activeSelf());
    // A single Step takes Leaf through its whole start-up and its first frame. No other label
    // appears, so nothing else with a recorder woke.
    EXPECT_THAT(Journal(), ::testing::ElementsAre("Leaf.Awake", "Leaf.OnEnable", "Leaf.Start", "Leaf.Update",
                                                  "Leaf.LateUpdate"));
    EXPECT_EQ(log_.Count(LogType::Error) + log_.Count(LogType::Warning), 0);
}

TEST_F(SceneTest, SceneErrorsAreLoggedNotFatal)
{
    LoadNow("Broken");
    EXPECT_TRUE(log_.Contains(LogType::Error, "unknown component type 'Tests.NoSuchComponent'"));
    EXPECT_TRUE(log_.Contains("NoSuchLayer"));
    EXPECT_TRUE(log_.Contains("nosuchfield"));
    EXPECT_NE(runtime().FindSceneObject("B"), nullptr) << "the rest of the scene still loads";
    // The field keeps its default of 0.
    EXPECT_EQ(runtime().FindSceneObject("A")->GetComponent<Counter>()->value, 0);

    // A registered scene with bad or absent content fails during the Step. An unregistered name is
    // refused in the call itself, so its operation is done at once.
    auto missing = SceneManager::LoadSceneAsync("Missing");
    Step();
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->succeeded());
    auto bad = SceneManager::LoadSceneAsync("NotJson");
    Step();
    EXPECT_FALSE(bad->succeeded());
    auto unknown = SceneManager::LoadSceneAsync("NotInTheBuildList");
    EXPECT_TRUE(unknown->isDone());
    EXPECT_FALSE(unknown->succeeded());
    EXPECT_TRUE(log_.Contains(LogType::Error, "NotInTheBuildList"));
}

TEST_F(SceneTest, LayersAndTags)
{
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nothing"), -1);
    // Each known layer sets the bit of its number: Default is 0 and gives 1, UI is 5 and gives 32,
    // together 33. The unknown name adds nothing.
    EXPECT_EQ(Layers::GetMask({"Default", "UI", "Nothing"}), 1 | 32);
    SceneObject* o = SceneObject::Create("A");
    o->SetTag("NotATag");
    EXPECT_EQ(o->tag(), "Untagged");
    EXPECT_TRUE(log_.Contains(LogType::Error, "Tag: NotATag is not defined."));
    // A number outside the valid range is ignored and the object stays on layer 0, just as the
    // undefined tag above left "Untagged".
    o->SetLayer(40);
    EXPECT_EQ(o->layer(), 0);
}

} // namespace
