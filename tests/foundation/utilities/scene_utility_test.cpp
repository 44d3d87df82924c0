/*
 * Drives SceneUtility through loads of two small registered scenes and checks the order of its
 * events. The fixture's subscriptions and each caller's callback write to one shared journal, so a
 * single list shows who heard what and when. The tests advance frames by hand, since a load starts
 * in LoadScene but ends in a later frame.
 */
#include "foundation/utilities/scene_utility.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace Engine;
using Qor::Utilities::SceneUtility;
using TestSupport::Journal;
using ::testing::ElementsAre;

namespace {

class SceneUtilityTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // The journal is shared between tests, so entries left by an earlier one would break the
        // exact comparisons below.
        Journal().clear();
        // Each scene creates one object bearing the scene's name, so finding that object shows
        // that the scene was loaded.
        for (const char* name : {"Hotel", "Garden"})
            SceneManager::RegisterScene(name, [name](Scene& scene) { SceneObject::Create(name, &scene); });
        started = SceneUtility::OnStartLoadLevel.Subscribe([](const std::string& s) { Note("start " + s); });
        finished = SceneUtility::OnFinishedLoadLevel.Subscribe([](const std::string& s) { Note("finish " + s); });
    }

    static void Note(const std::string& what) { Journal().push_back(what); }
    static SceneUtility::LoadCallback Completed(const std::string& caller)
    {
        return [caller](const std::string& scene) { Note(caller + " completed " + scene); };
    }

    ScopedCallbackToken started, finished;
};

TEST_F(SceneUtilityTest, ALoadTellsItsStartAtOnceAndItsEndBeforeTheCallerHearsOfIt)
{
    // Three load frames leave room to look at the middle of the load: one Step, then Frames(2)
    // completes it.
    runtime().SetSceneLoadFrames(3);
    SceneUtility::LoadScene("Hotel", Completed("first"));
    EXPECT_THAT(Journal(), ElementsAre("start Hotel"));
    EXPECT_TRUE(SceneUtility::IsCurrentlyLoading());
    ASSERT_NE(SceneUtility::LoadOperation(), nullptr);

    Step();
    EXPECT_FLOAT_EQ(SceneUtility::LoadingProgress(), SceneUtility::LoadOperation()->progress());
    EXPECT_GT(SceneUtility::LoadingProgress(), 0.0f);
    Frames(2);
    EXPECT_THAT(Journal(), ElementsAre("start Hotel", "finish Hotel", "first completed Hotel"));
    EXPECT_NE(runtime().FindSceneObject("Hotel"), nullptr);
    EXPECT_FALSE(SceneUtility::IsCurrentlyLoading());
    EXPECT_EQ(SceneUtility::LoadOperation(), nullptr);
    EXPECT_EQ(SceneUtility::LoadingProgress(), 0.0f);
}

TEST_F(SceneUtilityTest, ASecondLoadDuringALoadIsDroppedAndOnlyTheFirstCallerHearsOfItsScene)
{
    SceneUtility::LoadScene("Hotel", Completed("first"));
    SceneUtility::LoadScene("Garden", Completed("second"));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Tried to load two scenes simultaneously. Second loading skipped."));
    Frames(3);
    EXPECT_THAT(Journal(),
                ElementsAre("start Hotel", "finish Hotel", "first completed Hotel"));
    EXPECT_EQ(runtime().FindSceneObject("Garden"), nullptr);
    // Three more frames give a late answer time to arrive; the journal must still hold its three
    // entries.
    Frames(3);
    EXPECT_EQ(Journal().size(), 3u) << "the dropped caller is never answered";

    SceneUtility::LoadScene("Garden", Completed("third")); // idle again: accepted
    Step();
    EXPECT_NE(runtime().FindSceneObject("Garden"), nullptr);
}

TEST_F(SceneUtilityTest, AFailingListenerDoesNotLeaveTheUtilityLoading)
{
    // This listener throws while the end of the load is announced. The exception must be logged,
    // and the caller's callback must still run.
    auto failing
        = SceneUtility::OnFinishedLoadLevel.Subscribe([](const std::string&) { throw std::runtime_error("no"); });
    SceneUtility::LoadScene("Hotel", Completed("first"), 0, true);
    Step();
    EXPECT_FALSE(SceneUtility::IsCurrentlyLoading());
    EXPECT_TRUE(log_.Contains(LogType::Exception, "no"));
    EXPECT_EQ(Journal().back(), "first completed Hotel");
}

} // namespace
