/*
 * Checks the conditions that ask about the network, the application and the scene manager instead
 * of a scene object. That state is global, so the tests set it directly and ask Validate straight
 * after. What is set stays set until something changes it back, which is why TearDown clears the
 * reachability and the web player flag is reset by hand.
 */
#include "condition_fixture.h"

#include "behaviour/conditions/application_conditions.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/device/network.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Condition;
using Engine::NetworkReachability;
using StateMachine::BoolParameter;
using StateMachine::StringParameter;

class ApplicationConditionTest : public ConditionTest {
protected:
    // An empty optional clears the reachability forced by a test, which would otherwise carry over
    // into the next one.
    void TearDown() override { Engine::Network::SetReachability(std::nullopt); }
};

TEST_F(ApplicationConditionTest, NetworkEditorAndPlayerTests)
{
    auto* connected = Make<IsConnectedToInternet>();
    connected->equals = Constant<BoolParameter>(true);
    // Only the local network counts as connected. A carrier connection gives false, just like no
    // connection.
    const std::pair<NetworkReachability, bool> reachabilities[] = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
        {NetworkReachability::ReachableViaCarrierDataNetwork, false}, // a phone on its carrier only
        {NetworkReachability::NotReachable, false},
    };
    for (const auto& [reachability, expected] : reachabilities) {
        Engine::Network::SetReachability(reachability);
        EXPECT_EQ(connected->Validate(), expected) << static_cast<int>(reachability);
    }

    auto* editor = Make<IsEditor>();
    editor->equals = Constant<BoolParameter>(true);
    const Engine::ScopedPlayMode editorMode(true, true);
    EXPECT_TRUE(editor->Validate());
    Engine::Application::SetEditor(false);
    EXPECT_FALSE(editor->Validate());

    auto* web = Make<IsWebPlayer>();
    // `equals` is false here, so the condition holds while this is not a web player, the other way
    // round from the editor check above.
    web->equals = Constant<BoolParameter>(false);
    EXPECT_TRUE(web->Validate());
    Engine::Application::SetWebPlayer(true);
    EXPECT_FALSE(web->Validate());
    Engine::Application::SetWebPlayer(false);
}

TEST_F(ApplicationConditionTest, LevelTests)
{
    // The scene's builder does nothing, because the test needs just a registered name that can be
    // loaded.
    Engine::SceneManager::RegisterScene("Garden", [](Engine::Scene&) {});
    auto* loadable = Make<CanStreamedLevelBeLoaded>();
    loadable->level = Constant<StringParameter>(std::string("Garden"));
    loadable->equals = Constant<BoolParameter>(true);
    loadable->OnEnter();
    EXPECT_TRUE(loadable->enabled);
    EXPECT_TRUE(loadable->Validate());
    // The name is changed without another OnEnter, which shows that Validate reads the parameter
    // afresh at each call.
    loadable->level->value = "Attic";
    EXPECT_FALSE(loadable->Validate());

    auto* loading = Make<IsLoadingLevel>();
    loading->equals = Constant<BoolParameter>(true);
    EXPECT_FALSE(loading->Validate());
    // The load is requested here and finished by the next Step, so the condition holds between the
    // two and no longer.
    Engine::SceneManager::LoadSceneAsync("Garden");
    EXPECT_TRUE(loading->Validate());
    Step();
    EXPECT_FALSE(loading->Validate());

    // An empty level name switches the condition off with a plain message.
    loadable->level->value.clear();
    // The empty name is caught at entry, so OnEnter has to run again after the change.
    loadable->OnEnter();
    EXPECT_FALSE(loadable->enabled);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "Could not execute StateMachine.Condition.CanStreamedLevelBeLoaded, "
                                                    "because the level name is empty. Condition disabled!"));
    // The count covers the whole test, so asking for the unknown "Attic" must not have warned
    // either.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

} // namespace
