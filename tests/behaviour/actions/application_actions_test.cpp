/*
 * Checks the actions for levels, addresses and the background flag by calling OnEnter directly and
 * then reading the action's flags, the log and the engine's static state. The URL opener is a
 * recording one, so an address that passes ends up in a list instead of a browser. That opener and
 * the background flag are static on Application, so the fixture resets both after each test. Where
 * the loaded scene matters, the tests call Step between the action and the check.
 */
#include "behaviour/actions/action_test.h"

#include "behaviour/actions/application_actions.h"
#include "engine/core/application.h"
#include "support/recording_url_opener.h"
#include "engine/core/scene.h"
#include "engine/core/url_opener.h"
#include "support/recording_url_opener.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;

using RecordingOpener = TestSupport::RecordingUrlOpener;

class ApplicationActionsTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        Engine::Application::SetUrlOpener(opener);
    }
    void TearDown() override
    {
        // Static settings outlive the fixture: without the reset, a later test would start with
        // this test's opener and with the flag as it was last set.
        Engine::Application::SetUrlOpener(nullptr);
        Engine::Application::SetRunInBackground(false);
    }
    template <class A>
    static A* ForLevel(const std::string& level)
    {
        auto* action = Make<A>();
        action->level = Constant<StringParameter>(level);
        return action;
    }

    // Shared with Application, so the test can still read the recorded addresses after handing the
    // opener over.
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_F(ApplicationActionsTest, AnEmptyLevelNameOrAddressSwitchesTheActionOff)
{
    struct Case {
        std::function<StateAction*()> make;
        std::string message;
    };
    const Case cases[] = {
        {[] { return ForLevel<LoadLevel>(""); },
         "Could not execute StateMachine.Action.LoadLevel, because the level name is empty. Action disabled!"},
        {[] {
             auto* a = ForLevel<CanStreamedLevelBeLoaded>("");
             // The output is filled in, so the empty level name is the one input left to object
             // to.
             a->store = Constant<BoolParameter>(true);
             return a;
         },
         "Could not execute StateMachine.Action.CanStreamedLevelBeLoaded, because the level name is empty. Action "
         "disabled!"},
        {[] {
             auto* a = ForLevel<GetStreamProgressForLevel>("");
             a->store = Constant<FloatParameter>(0.5f);
             return a;
         },
         "Could not execute StateMachine.Action.GetStreamProgressForLevel, because the level name is empty. Action "
         "disabled!"},
        {[] {
             auto* a = Make<OpenURL>();
             a->url = Constant<StringParameter>(std::string());
             return a;
         },
         "Could not execute StateMachine.Action.OpenURL, because the url is empty. Action disabled!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        log_.Clear();
        StateAction* action = c.make();
        action->OnEnter();
        EXPECT_FALSE(action->enabled);
        // A switched-off action stays unfinished, unlike a refused web address, which leaves
        // OpenURL enabled and finished.
        EXPECT_FALSE(action->finished);
        EXPECT_TRUE(log_.Contains(Engine::LogType::Log, c.message));
    }
    EXPECT_TRUE(opener->opened.empty());
    // Gives a load requested by mistake a frame to happen before the check that none did.
    Step();
    EXPECT_EQ(Engine::SceneManager::lastLoadedSceneName(), "");
}

TEST_F(ApplicationActionsTest, LevelsAreNamedAsInTheBuildList)
{
    Engine::SceneManager::RegisterScene("Garden", [](Engine::Scene& scene) {
        Engine::SceneObject::Create("Pond", &scene);
    });
    struct Case {
        std::string level;
        bool loadable;
    };
    // The exact registered name is what counts: the path of a scene file and the same word in
    // another case both fail.
    const Case cases[] = {{"Garden", true}, {"Attic", false}, {"scenes/Garden.json", false}, {"garden", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto* can = ForLevel<CanStreamedLevelBeLoaded>(c.level);
        // Starts from the opposite of the expected answer, so the check passes only if the action
        // writes its result. The 0.5 for the progress below serves the same end, being neither 0
        // nor 1.
        can->store = Constant<BoolParameter>(!c.loadable);
        can->OnEnter();
        EXPECT_EQ(can->store->Value(), c.loadable);
        EXPECT_TRUE(can->finished);
        auto* progress = ForLevel<GetStreamProgressForLevel>(c.level);
        progress->store = Constant<FloatParameter>(0.5f);
        progress->OnEnter();
        EXPECT_EQ(progress->store->Value(), c.loadable ? 1.0f : 0.0f);
    }

    auto* load = ForLevel<LoadLevel>("Garden");
    load->OnEnter();
    EXPECT_TRUE(load->finished);
    Step();
    auto* loaded = Make<GetLoadedLevel>();
    loaded->_name = Constant<StringParameter>(std::string());
    loaded->OnEnter();
    EXPECT_EQ(loaded->_name->Value(), "Garden");
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Garden").isLoaded());
}

TEST_F(ApplicationActionsTest, OpenURLHandsOnlyWebAddressesOn)
{
    struct Case {
        std::string url;
        bool opened;
    };
    // The last address has the same scheme as the accepted one but a space in its path, so the
    // scheme alone does not decide.
    const Case cases[] = {
        {"https://example.org/cats", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        log_.Clear();
        opener->opened.clear();
        auto* open = Make<OpenURL>();
        open->url = Constant<StringParameter>(c.url);
        open->OnEnter();
        EXPECT_TRUE(open->enabled);
        EXPECT_TRUE(open->finished);
        EXPECT_EQ(opener->opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(log_.Contains(Engine::LogType::Error, "Application.OpenURL: refused"), !c.opened);
    }
}

TEST_F(ApplicationActionsTest, RunInBackgroundSetsTheApplicationFlag)
{
    auto* run = Make<RunInBackground>();
    run->state = Constant<BoolParameter>(true);
    run->OnEnter();
    EXPECT_TRUE(Engine::Application::runInBackground());
    EXPECT_TRUE(run->finished);
    // Entering again with false shows that the action copies the value rather than merely
    // switching the flag on.
    run->state->value = false;
    run->OnEnter();
    EXPECT_FALSE(Engine::Application::runInBackground());
}

} // namespace
