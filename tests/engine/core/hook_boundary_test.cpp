/*
 * Checks that an exception leaving user code is logged and does not stop the frame, the callbacks
 * behind it or the teardown. The parameterised test puts a component that throws from one named
 * hook ahead of a Recorder and looks for the log entry and for the Recorder's own activity.
 * Further tests do the same for runtime callbacks and data assets, each time with something that
 * must still run after the throw. The last two fix when Quit takes effect: at the end of the frame
 * if called during one, at once otherwise.
 */
#include "test_components.h"

#include "engine/core/application.h"
#include "engine/core/asset.h"
#include "engine/core/time.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace HookBoundaryTests {

// Throws a non-standard exception from the named hook; every other hook is counted.
class ThrowsIn : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    // Empty until a test sets it, and an empty name matches no hook.
    std::string hook;
    void Start() override { Maybe("Start"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override { Maybe("Update"); }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnDisable() override { Maybe("OnDisable"); }
    void OnDestroy() override { Maybe("OnDestroy"); }
    void OnApplicationQuit() override { Maybe("OnApplicationQuit"); }
    void OnApplicationPause(bool) override { Maybe("OnApplicationPause"); }
    void OnApplicationFocus(bool) override { Maybe("OnApplicationFocus"); }

private:
    void Maybe(const char* name)
    {
        // An int does not derive from std::exception, so a handler for that type would miss it and
        // only a catch-all stops it.
        if (hook == name)
            throw 42;
    }
};

class HookBoundaryTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        TestSupport::Journal().clear();
        // A fixed step of 0.01 s lets the 0.02 s frames of the test reach FixedUpdate.
        Time::SetFixedDeltaTime(0.01f);
        // The thrower is created before the recorder, so the recorder's hooks are the ones at risk
        // from the throw.
        thrower = SceneObject::Create("Thrower")->AddComponent<ThrowsIn>();
        thrower->hook = GetParam();
        next = SceneObject::Create("Next")->AddComponent<Recorder>();
        next->recordFixedUpdate = true;
    }
    ThrowsIn* thrower = nullptr;
    Recorder* next = nullptr;
};

TEST_P(HookBoundaryTest, ANonStandardThrowIsLoggedWithTheComponentAndTheNextOneRuns)
{
    const std::string hook = GetParam();
    // Taken now because in the OnDestroy case the component is gone before the log is searched.
    const int throwerId = thrower->GetInstanceID();
    Step(0.02f);
    // Both notices are sent for every parameter; the thrower reacts only if its hook is the one
    // under test.
    Application::SendPause(true);
    Application::SendFocus(false);
    if (hook == "OnDisable")
        thrower->sceneObject()->SetActive(false);
    if (hook == "OnDestroy")
        Object::Destroy(thrower->sceneObject());
    // Carries out the deferred Destroy of the OnDestroy case and gives the recorder another frame
    // after the throw.
    Step(0.02f);
    if (hook == "OnApplicationQuit")
        runtime().Quit();
    EXPECT_TRUE(log_.Contains(LogType::Exception, "unknown exception")) << hook;
    bool withContext = false;
    // The exception entry must carry the thrower's id, so that a log line can be traced to its
    // component.
    for (const auto& m : log_.Messages())
        withContext |= m.type == LogType::Exception && m.contextInstanceId == throwerId;
    EXPECT_TRUE(withContext) << hook;
    // For the quit hook and the three frame hooks, the recorder must have received that same hook.
    // The other cases fall back to "R.Update", which shows that frames ran: "OnDisable" looks for
    // "R.Update".
    if (hook == "OnApplicationQuit")
        EXPECT_THAT(TestSupport::Journal(), ::testing::Contains("R.OnApplicationQuit"));
    else
        EXPECT_THAT(TestSupport::Journal(), ::testing::Contains("R." + (hook == "FixedUpdate" || hook == "Update" ||
                                                                                 hook == "LateUpdate"
                                                                             ? hook
                                                                             : std::string("Update"))))
            << hook;
}

INSTANTIATE_TEST_SUITE_P(Hooks, HookBoundaryTest,
                         ::testing::Values("Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy",
                                           "OnApplicationQuit", "OnApplicationPause", "OnApplicationFocus"));

class EngineCallbackTest : public TestSupport::EngineTest {};

TEST_F(EngineCallbackTest, PhaseHooksQuitHooksAndSceneLoadedCallbacksCatchEverything)
{
    int phaseRuns = 0, quitRuns = 0, loadedRuns = 0;
    // In each pair the throwing callback is registered first, so the counter behind it moves only
    // if the exception was contained.
    runtime().AddPhaseHook(FramePhase::Update, [] { throw 42; });
    runtime().AddPhaseHook(FramePhase::Update, [&] { ++phaseRuns; });
    runtime().AddQuitHook([] { throw 42; });
    runtime().AddQuitHook([&] { ++quitRuns; });
    SceneManager::RegisterScene("Plain", [](Scene&) {});
    SceneManager::AddSceneLoaded([](Scene&, LoadSceneMode) { throw 42; });
    SceneManager::AddSceneLoaded([&](Scene&, LoadSceneMode) { ++loadedRuns; });
    auto op = SceneManager::LoadSceneAsync("Plain");
    Step();
    EXPECT_EQ(phaseRuns, 1);
    EXPECT_EQ(loadedRuns, 1);
    EXPECT_TRUE(op->isDone());
    runtime().Quit();
    EXPECT_EQ(quitRuns, 1);
    // One each from the phase hook, the scene-loaded callback and the quit hook.
    EXPECT_EQ(log_.Count(LogType::Exception), 3);
}

// One hook throws an int and the other a std::exception, so both kinds are covered. Finding both
// messages also shows that OnDestroy still runs after OnDisable has thrown.
class ThrowingAsset : public DataAsset {
    RTTR_ENABLE(DataAsset)
protected:
    void OnDisable() override { throw 42; }
    void OnDestroy() override { throw std::runtime_error("asset destroy failed"); }
};

TEST_F(EngineCallbackTest, DataAssetHooksAreGuardedInTheFrameAndAtTeardown)
{
    Handle<ThrowingAsset> doomed = DataAsset::Create<ThrowingAsset>();
    DataAsset::Create<ThrowingAsset>(); // left for the teardown
    Object::Destroy(doomed.Get());
    Step();
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(log_.Contains(LogType::Exception, "asset destroy failed"));
    EXPECT_TRUE(log_.Contains(LogType::Exception, "unknown exception"));
    // Drops the messages from the first asset, so the last check can be met by the teardown alone.
    log_.Clear();
    runtime_.reset(); // would end in std::terminate without the guard
    EXPECT_TRUE(log_.Contains(LogType::Exception, "asset destroy failed"));
}

// Asks for the quit from inside its own hook and notes what it saw on return.
class Quitter : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    // Points at a variable of the test, because the component no longer exists when the result is
    // read.
    bool* quitOnReturn = nullptr;
    void Update() override
    {
        Runtime::Current().Quit();
        *quitOnReturn = Runtime::Current().hasQuit();
        name(); // reads this component after the call: freed memory without the deferral
    }
};

TEST_F(EngineCallbackTest, QuitInsideAFrameIsDeferredToTheEndOfTheFrame)
{
    // Starts as true, so reading false afterwards proves that Update ran and saw the quit still
    // pending.
    bool quitOnReturn = true;
    SceneObject::Create("Q")->AddComponent<Quitter>()->quitOnReturn = &quitOnReturn;
    // The handle turns false once the quit has destroyed the scene's objects.
    Handle<Recorder> witness = SceneObject::Create("W")->AddComponent<Recorder>();
    // Removes what the recorder wrote on creation, leaving the entries of the frame.
    TestSupport::Journal().clear();
    Step();
    EXPECT_FALSE(quitOnReturn) << "the running component stays alive";
    EXPECT_TRUE(runtime().hasQuit());
    EXPECT_FALSE(witness);
    EXPECT_THAT(TestSupport::Journal(), ::testing::Contains("R.LateUpdate")) << "the frame ran to its end";
}

TEST_F(EngineCallbackTest, QuitOutsideAFrameRunsAtOnce)
{
    runtime().Quit();
    EXPECT_TRUE(runtime().hasQuit());
}

} // namespace HookBoundaryTests
