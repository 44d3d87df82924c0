/*
 * Checks that log listeners receive the type, text and context of messages, may remove themselves
 * while being called, and lose nothing when several threads write at once.
 */
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <atomic>
#include <thread>

using namespace Engine;

namespace {

TEST(LogTest, ListenersHearEveryMessageWithItsTypeAndContext)
{
    LogCapture capture;
    Runtime runtime(RuntimeOptions{false, false});
    SceneObject* context = SceneObject::Create("Speaker");
    Log::Info("hello", context);
    Log::Warning("careful");
    Log::Error("broken");
    Log::Exception(std::runtime_error("thrown"));
    const auto messages = capture.Messages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].type, LogType::Log);
    EXPECT_EQ(messages[0].contextName, "Speaker");
    EXPECT_EQ(messages[0].contextInstanceId, context->GetInstanceID());
    EXPECT_EQ(messages[1].type, LogType::Warning);
    EXPECT_EQ(messages[2].type, LogType::Error);
    EXPECT_EQ(messages[3].type, LogType::Exception);
    EXPECT_EQ(messages[3].message, "thrown");
}

TEST(LogTest, AListenerMayRemoveItselfAndWritersMayBeOnAnyThread)
{
    LogCapture capture;
    std::uint64_t id = 0;
    int calls = 0;
    // The id is captured by reference because AddListener returns it only after the lambda has
    // been built. The lambda first reads it when "one" is logged.
    id = Log::AddListener([&](const LogMessage&) {
        ++calls;
        Log::RemoveListener(id);
    });
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(calls, 1);

    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([] {
            for (int i = 0; i < 200; ++i)
                Log::Info("from a worker");
        });
    for (auto& w : writers)
        w.join();
    // Two messages come from this thread and 4 x 200 from the workers, which are joined first so
    // that the count is final.
    EXPECT_EQ(capture.Messages().size(), 2u + 800u);
}

} // namespace
